// The game's own message boxes, titled "Message from Tessaro".
#include "ui/dialogs/messages.h"

#include "ui/widgets/textfit.h"
#include "ui/words/shownwords.h"

#include <QLabel>
#include <QMessageBox>

namespace {

// A message keeps the accents over its capitals and the tails of its letters whole, in the font
// the desktop gives message boxes.
void KeepAccents(QMessageBox &box)
{
    box.ensurePolished();
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        label->ensurePolished();
        KeepInkInside(label);
    }
}

// The box is over the window that asked; without a window manager nobody else hands the
// keyboard back to it.
int ExecBox(QMessageBox &box, QWidget *parent)
{
    const int answer = box.exec();
    if (parent)
        parent->window()->activateWindow();
    return answer;
}

} // namespace

void ShowGameMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, MessageTitle(), text, QMessageBox::Ok, parent);
    KeepAccents(box);
    ExecBox(box, parent);
}

bool AskGameQuestion(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, MessageTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    KeepAccents(box);
    return ExecBox(box, parent) == QMessageBox::Yes;
}
