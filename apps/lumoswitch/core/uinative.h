#pragma once

#include <QFont>
#include <QObject>

/// Converts sizes written for a screen of 1600 by 900 pixels to the primary screen, and hands out
/// the program's fonts, scaled the same way.
class UINative : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double settingLabelWidth READ settingLabelWidth CONSTANT)
    Q_PROPERTY(QFont widgetLabelFont READ widgetLabelFont CONSTANT)
    Q_PROPERTY(QFont widgetLabelFontBold READ widgetLabelFontBold CONSTANT)
    Q_PROPERTY(QFont settingsTitleFont READ settingsTitleFont CONSTANT)
    Q_PROPERTY(QFont settingsTitleFontUnderlined READ settingsTitleFontUnderlined CONSTANT)
    Q_PROPERTY(QFont splashFont READ splashFont CONSTANT)
    Q_PROPERTY(QFont largeLabelFont READ largeLabelFont CONSTANT)
    Q_PROPERTY(QFont listLabelFont READ listLabelFont CONSTANT)

public:
    explicit UINative(QObject *parent = nullptr);

    /// From reference pixels to whole pixels of the screen.
    Q_INVOKABLE double scaleX(double in) const;
    Q_INVOKABLE double scaleY(double in) const;

    /// Back to reference pixels, not rounded.
    Q_INVOKABLE double unscaleX(double in) const;
    Q_INVOKABLE double unscaleY(double in) const;

    double settingLabelWidth() const { return scaleX(90); }
    QFont widgetLabelFont() const { return font(12); }
    QFont widgetLabelFontBold() const { return font(12, QFont::Bold); }
    QFont settingsTitleFont() const { return font(14, QFont::Bold); }
    QFont settingsTitleFontUnderlined() const { return font(14, QFont::Bold, true); }
    QFont splashFont() const { return font(40, QFont::Bold); }
    QFont largeLabelFont() const { return font(18); }
    QFont listLabelFont() const { return font(10); }

private:
    QFont font(int size, QFont::Weight weight = QFont::Normal, bool underline = false) const;

    QFont m_baseFont;
};
