#pragma once

#include "platform/result.h"

#include <QString>

#include <exception>
#include <string>

/// A failure that ends an operation. Its message is logged when it is made, so that it is on record
/// even when nobody catches it.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);

    const char *what() const noexcept override { return m_message.c_str(); }

protected:
    /// Logs the message under the name of the derived class's constructor.
    Exception(const QString &message, const char *function);

private:
    std::string m_message;
};

/// A failed call of the operating system. `what` reads "Class::method: call".
class WinapiException : public Exception
{
public:
    WinapiException(const QString &what, const platform::Error &error);

    int errorCode() const { return m_errorCode; }

private:
    int m_errorCode;
};
