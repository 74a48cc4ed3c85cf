#include "language.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString chooseLanguage(const QString &setting)
{
    const QStringList supported{"en_US", "fi_FI", "sv_SE", "sv_FI"};
    QString name = QLocale(setting).name();
    if (setting.isEmpty() || name == "C")
        name = QLocale::system().name();
    return supported.contains(name) ? name : supported.first();
}

void installTranslators()
{
    const QStringList folders{":/lumoupdate/translations",
                              QCoreApplication::applicationDirPath() + "/translations",
                              QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
    for (const char *prefix : {"qt_", "lumoupdate_"}) {
        const QString catalogue = prefix + QLocale().name();
        auto *translator = new QTranslator(QCoreApplication::instance());
        const auto loads = [&](const QString &folder) {
            return translator->load(catalogue, folder);
        };
        if (std::any_of(folders.begin(), folders.end(), loads))
            QCoreApplication::installTranslator(translator);
        else
            qWarning() << "Failed to load translation" << catalogue;
    }
}
