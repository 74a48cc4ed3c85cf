#pragma once

#include <QMessageBox>
#include <QProgressDialog>

QIcon updaterIcon();

/// A message box in the updater's dress. The first of its buttons is the default.
class UpdateBox : public QMessageBox
{
public:
    UpdateBox(const QString &text, const QString &furtherText,
              const QList<StandardButton> &buttons);

    /// Call last: Qt builds the layout anew for every part that is added.
    int exec() override;
};

/// Closing its window does not cancel the download.
class MyProgressDialog : public QProgressDialog
{
public:
    explicit MyProgressDialog(const QString &label);

protected:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QProgressDialog would emit canceled().
    void closeEvent(QCloseEvent *event) override { QDialog::closeEvent(event); }
};
