// The password dialog.
#include "ui/dialogs/form2.h"

#include "ui/platform/application.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

TForm2 *Form2 = nullptr;

namespace {

constexpr int ClientWidth = 390;
constexpr int ClientHeight = 58;

} // namespace

TForm2::TForm2(QWidget *owner)
    : TBuiltOnShow<QDialog>(owner, [this] { BuildControls(); })
{
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Enter Level Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Zoomed(QSize(ClientWidth, ClientHeight)));
    setFont(ZoomedFont(font()));
}

void TForm2::BuildControls()
{
    EdPassword = new QLineEdit(this);
    EdPassword->setObjectName(QStringLiteral("EdPassword"));
    EdPassword->setGeometry(Zoomed(QRect(16, 16, 305, 21)));
    EdPassword->setEchoMode(QLineEdit::Password);
    // A star for every character, whatever the style's own mask character is.
    EdPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Any length may be typed or pasted; the comparison decides.
    EdPassword->setMaxLength(std::numeric_limits<int>::max());
    EdPassword->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Zoomed(QRect(340, 16, 37, 25)));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { accept(); }));
}

void TForm2::FormActivate()
{
    EdPassword->clear();
    if (isVisible())
        EdPassword->setFocus();
}

bool TForm2::EdPasswordKeyDown(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    accept();
    return true;
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdPassword && event->type() == QEvent::KeyPress
        && EdPasswordKeyDown(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
