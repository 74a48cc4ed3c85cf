#pragma once

#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>

/// The program's icon in the notification area.
class SystemTrayIcon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY notifySource)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY notifyVisible)
    Q_PROPERTY(QString toolTip READ toolTip WRITE setToolTip NOTIFY notifyToolTip)
    Q_PROPERTY(QPoint cursorPosition READ getCursorPosition)

public:
    enum ActivationReason {
        Unknown = QSystemTrayIcon::Unknown,
        Context = QSystemTrayIcon::Context,
        DoubleClick = QSystemTrayIcon::DoubleClick,
        Trigger = QSystemTrayIcon::Trigger,
        MiddleClick = QSystemTrayIcon::MiddleClick,
    };
    Q_ENUM(ActivationReason)

    explicit SystemTrayIcon(QObject *parent = nullptr);
    ~SystemTrayIcon() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    QString toolTip() const { return m_trayIcon.toolTip(); }
    void setToolTip(const QString &toolTip);

    QPoint getCursorPosition() const;

signals:
    void notifySource();
    void notifyVisible();
    void notifyToolTip();
    void activated(SystemTrayIcon::ActivationReason reason);

private slots:
    void onTrayIconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void updateVisibility();

    QSystemTrayIcon m_trayIcon{this};
    QString m_source;
    bool m_visible = false;
};
