// The name dialog of today's best game.
#include "ui/dialogs/form3.h"

#include "ui/platform/application.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/windowframe.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

TForm3 *Form3 = nullptr;

namespace {

// The dialog's size with its frame; the player may resize it.
constexpr QSize NameDialogOuterSize(397, 83);

} // namespace

TForm3::TForm3(QWidget *owner)
    : TBuiltOnShow<QDialog>(owner, [this] { BuildControls(); })
{
    Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Enter Your Name!"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    SetOuterSize(this, Zoomed(NameDialogOuterSize));
    setFont(ZoomedFont(font()));
}

void TForm3::BuildControls()
{
    EdName = new QLineEdit(this);
    EdName->setObjectName(QStringLiteral("EdName"));
    EdName->setGeometry(Zoomed(QRect(16, 16, 305, 21)));
    // The dialog's title asks for the name; a screen reader names the field by it too.
    EdName->setAccessibleName(QStringLiteral("Your name"));
    // Any length may be typed or pasted; the panel shows the first characters.
    EdName->setMaxLength(std::numeric_limits<int>::max());
    EdName->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Zoomed(QRect(340, 16, 37, 25)));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { accept(); }));
}

void TForm3::FormActivate()
{
    EdName->clear();
    if (isVisible())
        EdName->setFocus();
}

bool TForm3::EdNameKeyDown(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    accept();
    return true;
}

void TForm3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdName && event->type() == QEvent::KeyPress
        && EdNameKeyDown(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
