// The name dialog of today's best game.
#include "ui/dialogs/form3.h"

#include "ui/platform/desktopfit.h"
#include "ui/platform/windowframe.h"
#include "ui/words/shownwords.h"
#include "ui/words/spokenwords.h"

#include <QLineEdit>

TForm3 *Form3 = nullptr;

namespace {

// The dialog's size with its frame; the player may resize it.
constexpr QSize NameDialogOuterSize(397, 83);

} // namespace

TForm3::TForm3(QWidget *owner)
    : TOneFieldDialog(owner, QStringLiteral("Form3"), Shown(NameDialogTitle),
                      [this] { BuildControls(); })
{
    Form3 = this;
    SetOuterSize(this, NameDialogOuterSize, DesktopZoom());
}

void TForm3::BuildControls()
{
    EdName = MakeField(QStringLiteral("EdName"),
                       [this](const QKeyEvent *key) { return EdNameKeyDown(key); });
    // The dialog's title asks for the name; a screen reader names the field by it too.
    EdName->setAccessibleName(Spoken(NameFieldName));
}

bool TForm3::EdNameKeyDown(const QKeyEvent *key)
{
    return AcceptOnEnter(key);
}
