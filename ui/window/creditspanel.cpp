// The credits panel: two banners and the people who made the game.
#include "ui/window/creditspanel.h"

#include "ui/access/linkkeys.h"
#include "ui/access/panelaccessible.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/settings.h"
#include "ui/widgets/builtonshow.h"
#include "ui/widgets/image.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/panels.h"
#include "ui/widgets/textfit.h"
#include "ui/words/shownwords.h"
#include "ui/words/spokenwords.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace {

// Builds the credits panel in two stages. BuildCreditsPanel makes an empty, hidden frame and hands
// it a callback; when that callback runs, BuildCredits fills the frame with banners, credit lines
// and the web address link. Until then the banner and label pointers stay null, so code that uses
// them must allow for that. The widgets are children of Panel3 and are deleted with it.
constexpr int TopBannerHeight = 81;
constexpr int BottomBannerHeight = 69;
constexpr int CreditWidth = 501;
constexpr int CreditHeight = 25;
constexpr int CreditPixels = 16; // 12 pt bold

// Keeps the two banners against the top and bottom of the panel inside its bevel, across its
// whole width, whatever size the panel takes.
class TBannerEdges : public QObject
{
public:
    // Being a child of the panel, the filter lives as long as the panel and needs no other owner.
    // It places the banners at once, since a resize that came before it was installed would
    // otherwise go unanswered.
    TBannerEdges(QFrame *panel, TImage *top, TImage *bottom)
        : QObject(panel), FPanel(panel), FTop(top), FBottom(bottom)
    {
        panel->installEventFilter(this);
        Place();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FPanel && event->type() == QEvent::Resize)
            Place();
        // False lets the panel go on to handle the event itself.
        return false;
    }

private:
    void Place()
    {
        const QRect inside = FPanel->contentsRect();
        FTop->setGeometry(inside.left(), inside.top(), inside.width(), Zoomed(TopBannerHeight));
        // QRect::bottom() is the last row inside, hence the + 1. At scale 1, contents of 529 rows
        // from 0 have bottom() 528, so the banner starts at 460 and fills rows 460 to 528.
        FBottom->setGeometry(inside.left(), inside.bottom() + 1 - Zoomed(BottomBannerHeight),
                             inside.width(), Zoomed(BottomBannerHeight));
    }

    QFrame *FPanel;
    TImage *FTop;
    TImage *FBottom;
};

// The banner gets no geometry here; TBannerEdges gives it one.
TImage *NewBanner(QWidget *panel, const char *name, const QString &art)
{
    auto *banner = new TImage(panel);
    banner->setObjectName(QString::fromLatin1(name));
    banner->SetCenter(true);
    banner->SetTransparent(true);
    banner->SetPicture(ArtPicture(art));
    return banner;
}

// The label must already have its text and starting font, because the fitting works from both.
QLabel *PlaceCredit(QLabel *label, const char *name, QPoint place)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(FittingFont(label->font(), {label->text()}, Zoomed(CreditWidth)));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // From x = 12 a credit ends at 12 + 501 = 513, which leaves 12 on each side of the 525 wide
    // panel.
    label->setGeometry(Zoomed(QRect(place, QSize(CreditWidth, CreditHeight))));
    KeepInkInside(label);
    return label;
}

QLabel *NewCredit(QWidget *panel, const char *name, QPoint place, const QString &text)
{
    auto *label = new QLabel(text, panel);
    label->setFont(SansFont(CreditPixels, true));
    return PlaceCredit(label, name, place);
}

} // namespace

void TCreditsPanel::BuildCreditsPanel(QWidget *window, std::function<void()> addressClicked)
{
    // The callback runs after this function has returned, so it holds its own copy of
    // addressClicked. It also holds this, which must still exist when the panel shows.
    Panel3 = StylePanel(new TBuiltOnShow<QFrame>(window, [this, addressClicked] {
        BuildCredits(addressClicked);
    }), QFrame::Raised);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->resize(Zoomed(QSize(525, 529)));
    // Without an explicit hide, Qt would show this child along with its window.
    Panel3->hide();
}

void TCreditsPanel::BuildCredits(const std::function<void()> &addressClicked)
{
    // The keys go to the credits once they cover the board, so nothing hidden keeps them. The
    // level's closing reads the credits; the panel, whenever the keys come to it, says how to
    // play again, and its texts are not read out one by one besides.
    Panel3->setFocusPolicy(Qt::TabFocus);
    Panel3->setAccessibleDescription(GameEndSpokenText());
    ReadAsOne(Panel3);
    Image12 = NewBanner(Panel3, "Image12", QStringLiteral("congratulations"));
    Image13 = NewBanner(Panel3, "Image13", QStringLiteral("game_complete"));
    new TBannerEdges(Panel3, Image12, Image13);

    Label5 = NewCredit(Panel3, "Label5", {12, 100},
                       Shown(CreditsThanks));
    Label6 = NewCredit(Panel3, "Label6", {12, 128},
                       Shown(CreditsCongratulations));
    Label7 = NewCredit(Panel3, "Label7", {12, 180}, Shown(CreditsHeading));
    Label8 = NewCredit(Panel3, "Label8", {12, 208},
                       CreditsDesignLine(AuthorName()));
    Label9 = NewCredit(Panel3, "Label9", {12, 236},
                       CreditsGraphicsLine(AuthorName()));
    Label10 = NewCredit(Panel3, "Label10", {12, 264},
                        CreditsTestingLine(TesterName(), AuthorName()));
    // This line and the address under it start at 8, not 12, so both centre 4 to the left of the
    // others.
    Label11 = NewCredit(Panel3, "Label11", {8, 316},
                        Shown(CreditsInvitation));
    auto *address = new TLinkLabel(WebAddress(), SansFont(CreditPixels, true), Panel3);
    MakeLink(address);
    Label12 = PlaceCredit(address, "Label12", {8, 340});
    // With the label as context, the connection ends when the label is deleted.
    QObject::connect(address, &TLinkLabel::Click, address, Guarded(addressClicked));
    Label13 = NewCredit(Panel3, "Label13", {12, 388},
                        Shown(CreditsThanksAgain));
    Label14 = NewCredit(Panel3, "Label14", {12, 412}, Shown(CreditsBet));
}
