#include "core/exception.h"

#include "core/log.h"

Exception::Exception(const QString &message)
    : Exception(message, "Exception::Exception")
{}

Exception::Exception(const QString &message, const char *function)
    : m_message(message.toStdString())
{
    log("error", function, message);
}

WinapiException::WinapiException(const QString &what, const platform::Error &error)
    : Exception(
        QString::asprintf("%ls: (%i) %s", qUtf16Printable(what), error.code, error.text.c_str()),
        "WinapiException::WinapiException")
    , m_errorCode(error.code)
{}
