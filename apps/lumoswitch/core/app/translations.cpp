#include "core/app/translations.h"

#include "core/configuration.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations()
{
    // Only the user's own choice overrides the system's language.
    const QVariantMap localeSettings = Configuration("locale").persistent().toMap();
    if (localeSettings.contains("current")) {
        const QLocale locale(localeSettings["current"].toString());
        LOG_DEBUG("Setting locale '%ls'", qUtf16Printable(locale.name()));
        QLocale::setDefault(locale);
    }

    const QString language = QLocale().name().left(2);
    const auto install = [&](QTranslator &translator, const char *prefix, const QString &folder) {
        if (translator.load(prefix + language, folder))
            QCoreApplication::installTranslator(&translator);
    };
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    install(m_qtTranslator, "qt_", qtFolder);
    install(m_controlsTranslator, "qtquickcontrols_", qtFolder);
    install(m_programTranslator, "lumoswitch_", ":/translations");
}
