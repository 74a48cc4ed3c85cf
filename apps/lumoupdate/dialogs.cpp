#include "dialogs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>

namespace {

constexpr int textWidth = 400;

void dress(QDialog &dialog)
{
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setWindowIcon(updaterIcon());
    dialog.setWindowTitle(QCoreApplication::applicationName());
}

/// Qt's Swedish catalogue has these texts, but not where message boxes look for them.
void translateToSwedish(QMessageBox &box, QMessageBox::StandardButton which, const char *text)
{
    if (QAbstractButton *button = box.button(which))
        button->setText(QCoreApplication::translate("QDialogButtonBox", text));
}

} // namespace

QIcon updaterIcon()
{
    return QIcon(":/graphics/logo/32x32.png");
}

UpdateBox::UpdateBox(const QString &text, const QString &furtherText,
                     const QList<StandardButton> &buttons)
{
    dress(*this);
    setIconPixmap(QPixmap(":/graphics/logo/128x128.png"));
    setText(text);
    setInformativeText(furtherText);
    for (const StandardButton button : buttons)
        addButton(button);
    setDefaultButton(buttons.first());
    setEscapeButton(buttons.last());

    if (QLocale().language() == QLocale::Swedish) {
        translateToSwedish(*this, Ignore, "Ignore");
        translateToSwedish(*this, Retry, "Retry");
    }
}

int UpdateBox::exec()
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    grid->addItem(new QSpacerItem(textWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
    return QMessageBox::exec();
}

MyProgressDialog::MyProgressDialog(const QString &label)
{
    dress(*this);
    setLabelText(label);
    setRange(0, 100);
    setMinimumWidth(textWidth);
    // At 100 % the file is not yet in its place.
    setAutoReset(false);
    setAutoClose(false);
}
