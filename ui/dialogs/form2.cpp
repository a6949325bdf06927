// The password dialog.
#include "ui/dialogs/form2.h"

#include "ui/platform/desktopfit.h"
#include "ui/words/shownwords.h"

#include <QLineEdit>

// The constructor passes the base class a callback that makes the field at the first opening, so
// EdPassword is null until then; keys typed there come back through EdPasswordKeyDown.
TForm2 *Form2 = nullptr;

namespace {

// Before zooming, OK ends at 340 + 37 = 377, which leaves 13 pixels at the right.
constexpr int ClientWidth = 390;
constexpr int ClientHeight = 58;

} // namespace

TForm2::TForm2(QWidget *owner)
    : TOneFieldDialog(owner, QStringLiteral("Form2"), Shown(PasswordDialogTitle),
                      [this] { BuildControls(); })
{
    Form2 = this;
    setFixedSize(Zoomed(QSize(ClientWidth, ClientHeight)));
}

void TForm2::BuildControls()
{
    EdPassword = MakeField(QStringLiteral("EdPassword"),
                           [this](const QKeyEvent *key) { return EdPasswordKeyDown(key); });
    EdPassword->setEchoMode(QLineEdit::Password);
    // A star for every character, whatever the style's own mask character is.
    EdPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

bool TForm2::EdPasswordKeyDown(const QKeyEvent *key)
{
    // Runs from the base's event filter, so a taken Enter never reaches the field itself.
    return AcceptOnEnter(key);
}
