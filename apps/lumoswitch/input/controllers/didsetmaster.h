#pragma once

#include "input/controllers/didbuttonset.h"

#include <QWindow>

/// Finds the game controllers, and keeps a set of buttons for each model.
class DIDSetMaster : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ButtonSet *parentSet MEMBER m_parentSet)

public:
    using QObject::QObject;

    /// Attaches the controllers that are plugged in, and returns their number.
    Q_INVOKABLE int getJoysticks(QWindow *targetWindow);
    /// Lets go of the controllers. Their buttons stay.
    Q_INVOKABLE void removeJoysticks();
    Q_INVOKABLE QString getJSInfor(int n) const;

    /// Takes the root object of the configuration.
    Q_INVOKABLE void load(const QVariant &state);
    Q_INVOKABLE void refresh();
    /// False while refresh() could do nothing.
    Q_INVOKABLE bool needsRefresh() const;

signals:
    void deviceAdded(const QString &devName, const QString &devGUID);
    void deviceRemoved(const QString &devGUID);
    void setUpFailed();

private:
    DIDButtonSet *setFor(const QString &guid);

    ButtonSet *m_parentSet = nullptr;
    QVector<DIDButtonSet *> m_sets;
};
