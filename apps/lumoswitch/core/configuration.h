#pragma once

#include <QObject>
#include <QVariant>

#include <optional>

/// One JSON document of settings: the default that the program carries and the user's own copy.
class Configuration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant persistent READ persistent WRITE setPersistent NOTIFY notifyPersistent)
    Q_PROPERTY(QVariant enclosed READ enclosed NOTIFY notifyEnclosed)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY notifySource)
    Q_PROPERTY(bool writePersistent READ writePersistent WRITE setWritePersistent NOTIFY
                   notifyWritePersistent)
    Q_PROPERTY(bool changed MEMBER m_changed NOTIFY notifyChanged)
    Q_PROPERTY(bool makesBackup MEMBER m_makesBackup NOTIFY notifyMakesBackup)
    Q_PROPERTY(bool loadsBackup READ loadsBackup WRITE setLoadsBackup NOTIFY notifyLoadsBackup)

public:
    /// The global scanning settings, for `notifySteppingSetting`.
    enum Setting { Delay, FirstDelay, Repeats, FontSize };
    Q_ENUM(Setting)

    explicit Configuration(QObject *parent = nullptr);
    explicit Configuration(const QString &source, QObject *parent = nullptr);
    ~Configuration() override;

    QVariant persistent() const { return m_persistent; }
    /// Also saves the document, provided that `changed` is set.
    void setPersistent(const QVariant &persistent);

    QVariant enclosed() const { return m_enclosed; }

    QString source() const { return m_source; }
    void setSource(const QString &source);

    bool writePersistent() const { return m_writePersistent; }
    void setWritePersistent(bool writePersistent);

    bool loadsBackup() const { return m_loadsBackup; }
    void setLoadsBackup(bool loadsBackup);

    /// Maps merge key by key. Everything else, lists included, is replaced whole.
    Q_INVOKABLE QVariant merge(const QVariant &dst, const QVariant &src) const;

    bool load(const QString &source);
    /// `changed` stays set when the file could not be written.
    bool save(const QString &source);
    bool loadAutomaticBackup(const QString &source);

signals:
    void notifyPersistent();
    void notifyEnclosed();
    void notifySource();
    void notifyWritePersistent();
    void notifyChanged();
    void notifyMakesBackup();
    void notifyLoadsBackup();

    /// For the UI documents to emit.
    void notifySteppingSetting(Configuration::Setting s);

private:
    void loadEnclosed(const QString &source);
    std::optional<QVariantMap> readAutomaticBackup() const;
    void adoptUserCopy(QVariantMap document);

    QVariant m_persistent;
    QVariant m_enclosed;
    QString m_source;
    bool m_writePersistent = true;
    bool m_changed = false;
    bool m_makesBackup = false;
    bool m_loadsBackup = false;
    bool m_userCopyIntact = false;
    bool m_userCopyUnread = false;
};
