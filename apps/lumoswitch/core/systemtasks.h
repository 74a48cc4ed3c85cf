#pragma once

#include <QObject>
#include <QUrl>

/// The small services of the operating system that the UI documents call on.
class SystemTasks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool transparensyEnabled READ transparensyEnabled WRITE setTransparensyEnabled NOTIFY
                   notifyTransparensyEnabled)
    Q_PROPERTY(bool disableTaskbarPreview READ disableTaskbarPreview NOTIFY notifyTaskbarPreview)
    Q_PROPERTY(bool taskbarPreviewSupported READ taskbarPreviewSupported CONSTANT)
    Q_PROPERTY(bool highContrastSupported READ highContrastSupported CONSTANT)

public:
    explicit SystemTasks(QObject *parent = nullptr);
    ~SystemTasks() override;

    bool transparensyEnabled() const { return m_transparensyEnabled; }
    void setTransparensyEnabled(bool enabled);

    /// The setting as it was at start: the task bar takes up a change only after a restart.
    bool disableTaskbarPreview() const { return m_disableTaskbarPreview; }

    bool taskbarPreviewSupported() const;
    bool highContrastSupported() const;

    Q_INVOKABLE void shutMachineDown();
    /// The lock is one for the whole process.
    Q_INVOKABLE void toggleWinkeyLock();
    /// Brings `transparensyEnabled` up to date.
    Q_INVOKABLE void canUseTransparensy();
    Q_INVOKABLE void openAppData();
    /// Whether the file can be opened for both reading and writing.
    Q_INVOKABLE bool fileExists(const QString &target) const;
    /// For the files of installed programs, which an ordinary user may not write.
    Q_INVOKABLE bool fileIsReadable(const QString &target) const;
    Q_INVOKABLE QString makeBackup(bool automatic = false);
    Q_INVOKABLE bool loadBackup(const QString &backupName);
    Q_INVOKABLE QString getBackupLocation() const;
    Q_INVOKABLE void toggleHighContrast();
    Q_INVOKABLE bool inHCM() const;
    Q_INVOKABLE bool isParvelVersion() const;
    Q_INVOKABLE QString getProgramName() const;
    Q_INVOKABLE QString getProgramIcon() const;
    Q_INVOKABLE void setDisableTaskbarPreview(bool b);

    /// Conversions between the URLs of file dialogs and the paths that the system uses.
    Q_INVOKABLE QString urlToPath(const QUrl &url) const;
    Q_INVOKABLE QUrl pathToUrl(const QString &path) const;
    /// One of the sound files that are installed beside the program.
    Q_INVOKABLE QUrl soundUrl(const QString &fileName) const;

signals:
    /// The user is logging off or the computer is going down. That may yet be called off.
    void sessionEnding();
    void notifyTransparensyEnabled();
    void notifyTaskbarPreview();

private:
    bool m_transparensyEnabled = true;
    bool m_recheck = true;
    bool m_disableTaskbarPreview;
};
