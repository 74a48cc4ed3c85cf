#pragma once

#include <QObject>
#include <QVariant>

/// How the program starts: the options of this start, and the launch settings with the system's
/// autostart entry.
class Startup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY notifyArgs)
    Q_PROPERTY(bool launchOnStartup READ launchOnStartup WRITE setLaunchOnStartup NOTIFY
                   notifyLaunchOnStartup)
    Q_PROPERTY(bool launchMinimized READ launchMinimized WRITE setLaunchMinimized NOTIFY
                   notifyLaunchMinimized)
    Q_PROPERTY(bool launchFullScreen READ launchFullScreen WRITE setLaunchFullScreen NOTIFY
                   notifyLaunchFullScreen)

public:
    explicit Startup(QObject *parent = nullptr);
    ~Startup() override;

    /// The command line's options: one value that all objects of this class share.
    QVariant args() const;
    void setArgs(const QVariant &args);

    bool launchOnStartup() const { return m_launchOnStartup; }
    void setLaunchOnStartup(bool launch);

    bool launchMinimized() const { return m_launchMinimized; }
    void setLaunchMinimized(bool minimized);

    bool launchFullScreen() const { return m_launchFullScreen; }
    void setLaunchFullScreen(bool fullScreen);

    Q_INVOKABLE virtual void load(const QVariant &state);
    Q_INVOKABLE virtual QVariant save(const QVariant &state);

signals:
    void notifyArgs();
    void notifyLaunchOnStartup();
    void notifyLaunchMinimized();
    void notifyLaunchFullScreen();

private:
    void writeRegistry();

    bool m_launchOnStartup = false;
    bool m_launchMinimized = true;
    bool m_launchFullScreen = false;
};
