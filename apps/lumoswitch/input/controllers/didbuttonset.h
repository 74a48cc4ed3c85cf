#pragma once

#include "input/polledbuttonset.h"
#include "platform/game_controllers.h"

/// One button of one model of game controller.
class DIDButton : public PolledButton
{
    Q_OBJECT
    Q_PROPERTY(QString ownerGUID READ ownerGUID NOTIFY notifyOwnerGUID)
    Q_PROPERTY(int buttonNbr READ buttonNbr NOTIFY notifyButtonNbr)

public:
    using PolledButton::PolledButton;

    QString ownerGUID() const { return m_ownerGUID; }
    quint8 buttonNbr() const { return m_buttonNbr; }
    void assign(const QString &ownerGUID, quint8 buttonNbr);

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyOwnerGUID();
    void notifyButtonNbr();

private:
    QString m_ownerGUID;
    quint8 m_buttonNbr = 255;
};

/// The buttons of one model of game controller, which need not be attached.
class DIDButtonSet : public PolledButtonSet
{
    Q_OBJECT

public:
    explicit DIDButtonSet(ButtonSet *parentSet = nullptr, QObject *parent = nullptr,
                          QString guid = {});

    QString guid() const { return m_guid; }
    bool hasJoystick() const { return m_device != nullptr; }
    /// Null lets go of the controller.
    void setJoystick(std::unique_ptr<platform::GameController> device);
    /// The controller's name and, on a second line, its GUID.
    Q_INVOKABLE QString getJSInfo() const { return m_name + '\n' + m_guid; }

    Q_INVOKABLE bool add(DIDButton *btn, bool force = false, bool silent = false);
    Q_INVOKABLE DIDButton *get(int buttonNbr) const;

    void loadEntry(const QVariantMap &entry) override;

public slots:
    void refresh();
    bool compareGUID(const QString &guid) const { return guid == m_guid; }

private:
    void reportDown(quint8 buttonNbr);

    std::unique_ptr<platform::GameController> m_device;
    QString m_guid;
    QString m_name;
};
