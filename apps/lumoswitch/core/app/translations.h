#pragma once

#include <QTranslator>

/// The language of the texts: the user's own choice, else the system's. To be created once the
/// application exists and before the engine, which installs Qt's translations for the same locale.
class Translations
{
public:
    Translations();
    Q_DISABLE_COPY_MOVE(Translations)

private:
    QTranslator m_qtTranslator;
    QTranslator m_controlsTranslator;
    QTranslator m_programTranslator;
};
