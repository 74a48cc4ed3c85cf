#pragma once

#include "input/buttonset.h"
#include "input/polledbutton.h"

/// The switches of one polled source, by the key that the source knows them by. Each of them is in
/// the program's ButtonSet too.
class PolledButtonSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ButtonSet *parentSet READ parentSet WRITE setParentSet)

public:
    using QObject::QObject;

    ButtonSet *parentSet() const { return m_parentSet; }
    void setParentSet(ButtonSet *parentSet);

    /// Whether a button still waits for a refresh to release it.
    Q_INVOKABLE bool isHolding() const;

    /// Deletes the button.
    Q_INVOKABLE bool remove(PolledButton *btn);

    /// Both take the root object of the configuration, and serve the parent set too.
    Q_INVOKABLE void load(const QVariant &state);
    Q_INVOKABLE QVariant save(const QVariant &state);

signals:
    void pressed(uint id);
    void released(uint id);
    void added(uint id);
    void removing(uint id);
    void removed(uint id);

protected:
    /// What the signals call a button.
    virtual uint idOf(const PolledButton *button) const { return button->identifier(); }
    /// Adds the button of a stored entry if that belongs to this set.
    virtual void loadEntry(const QVariantMap &entry) = 0;

    bool insert(uint key, PolledButton *button, bool force);
    PolledButton *find(uint key) const { return m_buttons.value(key); }
    void refreshButtons();

private slots:
    void onButtonEvent(const ButtonEvent *event);
    void onRemovingInParent(uint identifier);

private:
    bool forget(const Button *button);

    QPointer<ButtonSet> m_parentSet;
    QMap<uint, QPointer<PolledButton>> m_buttons;
};
