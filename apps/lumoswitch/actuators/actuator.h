#pragma once

#include "core/property.h"
#include "input/button.h"
#include "platform/injection.h"

#include <QObject>
#include <QVariant>

/// A function that a button performs. An actuator holds the settings and does the work; its panel
/// decides what each press means.
class Actuator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString identifier READ identifier WRITE setIdentifier NOTIFY notifyIdentifier)

public:
    explicit Actuator(const QString &identifier = QStringLiteral("null"),
                      QObject *parent = nullptr);
    ~Actuator() override;

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier);

    Q_INVOKABLE virtual void load(const QVariant &state);
    /// Adds the settings to the given map, whose other keys stay.
    Q_INVOKABLE virtual QVariant save(const QVariant &state);
    /// Accepts an external command that names one of the actuator's targets.
    Q_INVOKABLE virtual bool takeCommand(const QString &targetId);

    struct ChordKey
    {
        uint code;
        bool isScanCode = false;

        platform::KeyInput input(bool down) const;
    };

    /// Presses the keys in order and releases them in reverse, as one batch. NumLock is off
    /// meanwhile, unless `ignoreNumlock`, so that the keypad's scan codes mean their cursor keys.
    static platform::Result<> sendKeys(const std::vector<ChordKey> &keys,
                                       bool ignoreNumlock = false);

signals:
    void notifyIdentifier();
    void pressed(ButtonEvent *event);
    void released(ButtonEvent *event);
    /// What the last press started is finished.
    void jobsDone();

private:
    QString m_identifier;
};
