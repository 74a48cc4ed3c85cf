#pragma once

#include <QString>

/// The supported locale to use for a "Language" setting, which may be empty.
QString chooseLanguage(const QString &setting);

/// Installs Qt's and our catalogue for the default locale, for the life of the application.
void installTranslators();
