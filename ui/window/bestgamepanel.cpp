// Today's best game: the panel's captions, figures, rules and its New Game button.
#include "ui/window/bestgamepanel.h"

#include "ui/access/panelaccessible.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/widgets/builtonshow.h"
#include "ui/widgets/panels.h"
#include "ui/widgets/textfit.h"
#include "ui/words/shownwords.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int TitlePixels = 19;
constexpr int FigurePixels = 13;
constexpr int NameLeft = 180;
constexpr int NameTop = 88;
constexpr int NameHeight = 16;

QLabel *NewLabel(QWidget *panel, const char *name, const QString &text, const QRect &place,
                 const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(Zoomed(place));
    label->setFont(font);
    label->setAlignment(alignment);
    // Whatever a player types is shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *NewRule(QWidget *panel, const char *name, int top)
{
    auto *rule = new QFrame(panel);
    rule->setObjectName(QString::fromLatin1(name));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(Zoomed(QRect(12, top, 321, 5)));
    return rule;
}

} // namespace

void TBestGamePanel::BuildBestGamePanel(QWidget *window)
{
    // Its captions are fitted to their places the first time it shows: measuring their fonts would
    // hold up the game's start.
    Panel2 = StylePanel(new TBuiltOnShow<QFrame>(window, [this] { FitCaptions(); }), QFrame::Raised);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->resize(Zoomed(QSize(345, 181)));
    Panel2->hide();
    // Before its texts are made: read as one, its title is heard once, not again beside the panel's
    // own name.
    ReadAsOne(Panel2);
    const QFont caption = MonoFont(FigurePixels, true);
    const QFont figure = MonoFont(FigurePixels);
    Label1 = NewLabel(Panel2, "Label1", Shown(BestGameTitle), {8, 12, 325, 24},
                      SansFont(TitlePixels), Qt::AlignCenter);
    Bevel2 = NewRule(Panel2, "Bevel2", 48);
    Label2 = NewLabel(Panel2, "Label2", Shown(BestLevelCaption), {20, 68, 48, 16}, caption);
    Label3 = NewLabel(Panel2, "Label3", Shown(BestMovesCaption), {88, 68, 48, 16}, caption);
    Label4 = NewLabel(Panel2, "Label4", Shown(BestNameCaption), {180, 68, 40, 16}, caption);
    lbLevel = NewLabel(Panel2, "lbLevel", {}, {20, 88, 49, 16}, figure, Qt::AlignCenter);
    lbMoves = NewLabel(Panel2, "lbMoves", {}, {88, 88, 49, 16}, figure, Qt::AlignCenter);
    // The name is as wide as its text up to the panel's inner edge; a second line never shows.
    lbName = NewLabel(Panel2, "lbName", {}, {NameLeft, NameTop, 0, NameHeight}, figure,
                      Qt::AlignLeft | Qt::AlignTop);
    lbName->setFixedHeight(Zoomed(NameHeight));
    lbName->setMaximumWidth(Panel2->contentsRect().right() + 1 - Zoomed(NameLeft));
    // Each caption names the figure under it, for a screen reader that reads a figure alone.
    Label2->setBuddy(lbLevel);
    Label3->setBuddy(lbMoves);
    Label4->setBuddy(lbName);
    Bevel1 = NewRule(Panel2, "Bevel1", 120);
    Button1 = new QPushButton(Shown(BestNewGameCaption), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Zoomed(QRect(264, 140, 69, 29)));
}

void TBestGamePanel::FitCaptions()
{
    FitCaption(Button1);
    for (QLabel *caption : {Label1, Label2, Label3, Label4})
        FitCaption(caption);
}

void TBestGamePanel::ShowTodaysBest(int level, int moves, const QString &name)
{
    // However wide or tall its letters, the name shows whole in its line, up to the panel's inner
    // edge: nineteen wide characters are narrowed until they reach no further. A name that fits
    // is drawn as the figures beside it.
    lbName->setText(name);
    lbName->setContentsMargins({});
    lbName->setFont(FittingFont(MonoFont(FigurePixels), {name}, lbName->maximumWidth(), lbName->height()));
    KeepInkInside(lbName);
    lbName->adjustSize();
    lbMoves->setText(QString::number(moves));
    lbLevel->setText(QString::number(level));
}
