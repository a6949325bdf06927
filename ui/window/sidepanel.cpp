// The side panel: the side picture and the link at its foot.
#include "ui/window/sidepanel.h"

#include "ui/access/linkkeys.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/settings.h"
#include "ui/widgets/image.h"
#include "ui/widgets/panels.h"
#include "ui/window/layout.h"

namespace {

constexpr int SidePanelLeft = 542;
constexpr int SidePanelWidth = 155;

} // namespace

void TSidePanel::BuildSidePanel(QWidget *window, std::function<void()> footClicked)
{
    Panel1 = NewPanel(window, QFrame::Sunken);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Zoomed(QRect(SidePanelLeft, BoardTop - 2, SidePanelWidth, BoardPanelSize)));
    Image3 = new TImage(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(QRect(1, 1, Panel1->width() - 2, Panel1->height() - 2));
    Image3->SetPicture(ArtPicture(QStringLiteral("side")));
    Image16 = new TImage(Panel1);
    Image16->setObjectName(QStringLiteral("Image16"));
    Image16->setGeometry(Zoomed(QRect(4, 492, 145, 41)));
    Image16->setCursor(Qt::PointingHandCursor);
    QObject::connect(Image16, &TImage::Click, Image16, Guarded(footClicked));
    // The foot of the side picture shows the maker's name, and is a link to its page.
    Image16->setAccessibleName(MakerName());
    MakeLink(Image16, [this] { emit Image16->Click(); });
}
