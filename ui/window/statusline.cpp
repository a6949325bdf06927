// The status line: three raised panels, a third of the window each.
#include "ui/window/statusline.h"

#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/windowframe.h"
#include "ui/window/layout.h"
#include "ui/words/shownwords.h"

#include <QLabel>

namespace {

constexpr int StatusBarHeight = 24;

} // namespace

void TStatusLine::BuildStatusLine(QWidget *window)
{
    StatusBar1 = new QFrame(window);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(
        Zoomed(QRect(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight)));
    // The reference to the pointer puts each new label into the array itself; a plain copy would
    // leave the slots null for SizeStatusPanels and ShowStatus.
    for (QLabel *&panel : StatusPanels) {
        panel = new QLabel(StatusBar1);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(MonoFont(16));
    }
}

// Needs BuildStatusLine to have run, since the bar and its labels are null until then.
void TStatusLine::SizeStatusPanels(QWidget *window)
{
    // Whole-number division drops up to two pixels: an outer width of 701 gives panels 233 wide at
    // 0, 233 and 466, ending at 699.
    const int width = OuterSize(window).width() / 3;
    for (int i = 0; i < int(StatusPanels.size()); ++i)
        StatusPanels[i]->setGeometry(i * width, 0, width, StatusBar1->height());
}

void TStatusLine::ShowStatus(int level, int moves, int lives)
{
    StatusPanels[0]->setText(StatusLevelText(level));
    StatusPanels[1]->setText(StatusMovesText(moves));
    StatusPanels[2]->setText(StatusLivesText(lives));
}
