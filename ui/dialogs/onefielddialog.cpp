// A dialog of one field and OK, as the password and name dialogs are.
#include "ui/dialogs/onefielddialog.h"

#include "ui/platform/application.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/widgets/textfit.h"
#include "ui/words/shownwords.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

TOneFieldDialog::TOneFieldDialog(QWidget *owner, const QString &name, const QString &title,
                                 std::function<void()> buildControls)
    : TBuiltOnShow<QDialog>(owner, std::move(buildControls))
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(ZoomedFont(font()));
}

QLineEdit *TOneFieldDialog::MakeField(const QString &name, TKeyDown keyDown)
{
    FField = new QLineEdit(this);
    FField->setObjectName(name);
    FField->setGeometry(Zoomed(QRect(16, 16, 305, 21)));
    // Any length may be typed or pasted, and the field keeps as much as a player can use; what
    // the text is for decides how much of that counts.
    FField->setMaxLength(FieldCapacity);
    FKeyDown = std::move(keyDown);
    FField->installEventFilter(this);

    Button1 = new QPushButton(Shown(DialogOkCaption), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Zoomed(QRect(340, 16, 37, 25)));
    FitCaption(Button1);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { accept(); }));
    return FField;
}

void TOneFieldDialog::FormActivate()
{
    FField->clear();
    if (isVisible())
        FField->setFocus();
}

bool TOneFieldDialog::AcceptOnEnter(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    accept();
    return true;
}

void TOneFieldDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool TOneFieldDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FField && event->type() == QEvent::KeyPress
        && FKeyDown(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
