#pragma once

#include <QObject>
#include <QVariant>

/// A choice that a panel defines, and whose name and picture the user may replace.
class SystemDefinedStepingTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY notifyName)
    Q_PROPERTY(QString image READ getImage WRITE setImage NOTIFY notifyImage)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY notifyActive)
    Q_PROPERTY(bool nameIsDefault MEMBER m_nameIsDefault NOTIFY notifyNameIsDefault)
    Q_PROPERTY(bool imageIsDefault MEMBER m_imageIsDefault NOTIFY notifyImageIsDefault)
    Q_PROPERTY(int targetId READ getTargetId WRITE setTargetId NOTIFY notifyTargetId)

public:
    static constexpr int noId = -1;

    using QObject::QObject;

    Q_INVOKABLE virtual QString getName() const { return m_name; }
    Q_INVOKABLE virtual QString getImage() const { return m_image; }
    Q_INVOKABLE virtual int getTargetId() const { return m_targetId; }
    bool isActive() const { return m_active; }

    void setName(const QString &name);
    void setImage(const QString &image);
    void setActive(bool active);
    /// Works once.
    void setTargetId(int targetId);

    /// A name or picture that is the default stays as the panel gave it, in today's language.
    Q_INVOKABLE void load(const QVariantMap &map);
    Q_INVOKABLE QVariant save(const QVariant &state) const;

signals:
    void notifyName();
    void notifyImage();
    void notifyActive(bool isActive);
    void notifyNameIsDefault();
    void notifyImageIsDefault();
    void notifyTargetId();
    void targetIdAlreadySet(int tried);

private:
    QString m_name;
    QString m_image;
    bool m_active = true;
    bool m_nameIsDefault = true;
    bool m_imageIsDefault = true;
    int m_targetId = noId;
};

/// A target that shows another name and picture while it is toggled.
class SysDefiToggleStepingTarget : public SystemDefinedStepingTarget
{
    Q_OBJECT
    Q_PROPERTY(bool toggled MEMBER m_toggled WRITE setToggled NOTIFY notifyToggled)
    Q_PROPERTY(QString alternateName MEMBER m_alternateName NOTIFY notifyAlternateName)
    Q_PROPERTY(QString alternateImage MEMBER m_alternateImage NOTIFY notifyAlternateImage)

public:
    using SystemDefinedStepingTarget::SystemDefinedStepingTarget;

    QString getName() const override;
    QString getImage() const override;
    Q_INVOKABLE QString getTrueName() const { return SystemDefinedStepingTarget::getName(); }
    Q_INVOKABLE QString getTrueImage() const { return SystemDefinedStepingTarget::getImage(); }

    void setToggled(bool toggled);
    /// Returns the new state.
    Q_INVOKABLE bool toggle();

signals:
    void notifyToggled();
    void notifyAlternateName();
    void notifyAlternateImage();

private:
    bool m_toggled = false;
    QString m_alternateName;
    QString m_alternateImage;
};
