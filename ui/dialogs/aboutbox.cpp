// The About box, and the command that shows it over the main window.
#include "ui/dialogs/aboutbox.h"

#include "ui/widgets/image.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/access/linkkeys.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/setlines.h"
#include "ui/access/panelaccessible.h"
#include "ui/platform/settings.h"
#include "ui/widgets/textfit.h"
#include "ui/platform/weblinks.h"
#include "ui/words/shownwords.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox *AboutBox = nullptr;

namespace {

constexpr int BoxWidth = 252;
constexpr int BoxHeight = 221;
constexpr int PictureBorder = 2; // the sunken border around the small picture
constexpr int TextWidth = 221;    // the widest line the panel holds
constexpr int PanelMargin = 4;    // the least room between a text and the panel's bevel

QLabel *NewLabel(QWidget *parent, const char *name, const QString &text, QPoint place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place);
    label->adjustSize();
    return label;
}

// The lines of a set place stand where they stand at the designed size, at any scale.
QLabel *NewWrappedLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *label = new TSetLines(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Zoomed(place));
    FitCaption(label);
    return label;
}

// The web address is a setting of the build: its label grows about its centre to show it
// whole, up to the width of the panel's text, and narrows its font beyond that.
void ShowWhole(QLabel *label)
{
    const int needed =
        qMin(LineWidth(label->font(), label->text()), Zoomed(TextWidth));
    if (needed > label->width())
        label->setGeometry(label->x() - (needed - label->width()) / 2, label->y(), needed,
                           label->height());
    label->setFont(FittingFont(label->font(), {label->text()}, label->width()));
}

// Centred on the screen, but never beyond its top or left edge.
QPoint ScreenCentrePlace(const QRect &screen, const QSize &box)
{
    return screen.topLeft() + QPoint(qMax(0, (screen.width() - box.width()) / 2),
                                     qMax(0, (screen.height() - box.height()) / 2));
}

} // namespace

TAboutBox::TAboutBox(QWidget *owner)
    : TBuiltOnShow<QDialog>(owner, [this] { BuildContents(); })
{
    AboutBox = this;
    ReadAsOne(this);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(AboutTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(::ProgramIcon());
    setFont(SansFont());
    setFixedSize(Zoomed(QSize(BoxWidth, BoxHeight)));
}

void TAboutBox::BuildContents()
{
    BuildPanel();
    BuildMakerLines();

    OKButton = new QPushButton(Shown(AboutOkCaption), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(Zoomed(QRect(92, 188, 75, 25)));
    FitCaption(OKButton);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    MakeRoomForASecondLine(Label4);
}

// A language that says the invitation at a length no narrowing brings onto one line gets a second
// line for it: what lies below moves down, and the panel and the box grow by as much.
void TAboutBox::MakeRoomForASecondLine(QLabel *line)
{
    const int needed = line->heightForWidth(line->width());
    const int extra = needed - line->height();
    if (extra <= 0)
        return;
    const int below = line->geometry().bottom();
    for (QWidget *control : Panel1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->y() > below)
            control->move(control->x(), control->y() + extra);
    line->resize(line->width(), needed);
    Panel1->resize(Panel1->width(), Panel1->height() + extra);
    OKButton->move(OKButton->x(), OKButton->y() + extra);
    setFixedSize(width(), height() + extra);
}

// The framed panel with the game's name and its small picture.
void TAboutBox::BuildPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
    Panel1->setGeometry(Zoomed(QRect(8, 8, 237, 169)));

    ProductName = NewLabel(Panel1, "ProductName", QString::fromUtf16(ApplicationTitle),
                           Zoomed(QPoint(144, 24)));
    Version = NewLabel(Panel1, "Version", Shown(AboutDescription), Zoomed(QPoint(104, 48)));
    // The line ends inside the panel's bevel, whatever the font at hand; where a language says it
    // at a length that no narrowing brings onto one line, it goes on over a second.
    const int room = Panel1->contentsRect().right() - Zoomed(PanelMargin) - Version->x();
    const QFont designed = Version->font();
    Version->setFont(FittingFont(designed, {Version->text()}, room));
    if (LineWidth(Version->font(), Version->text()) <= room) {
        KeepInkInside(Version);
        Version->adjustSize();
    } else {
        Version->setFont(designed);
        Version->setWordWrap(true);
        KeepInkInside(Version);
        Version->resize(room, Version->heightForWidth(room));
    }

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(PictureBorder);
    QPalette black = Panel2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Panel2->setPalette(black);
    Panel2->setAutoFillBackground(true);

    ProgramIcon = new TImage(Panel2);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->move(PictureBorder, PictureBorder);
    ProgramIcon->SetAutoSize(true);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetPicture(ArtPicture(QStringLiteral("about")));
    // The panel fits its picture and its border.
    Panel2->setGeometry(Zoomed(8), Zoomed(8), ProgramIcon->width() + 2 * PictureBorder,
                        ProgramIcon->height() + 2 * PictureBorder);
}

// Who made the game, who drew and programmed it, and where to find more.
void TAboutBox::BuildMakerLines()
{
    Label3 = NewWrappedLabel(Panel1, "Label3", AboutAuthorLine(AuthorName()),
                             {12, 132, TextWidth, 17});
    Label4 = NewWrappedLabel(Panel1, "Label4", Shown(AboutInvitation), {8, 92, TextWidth, 17});
    auto *address = new TLinkLabel(WebAddress(), SansFont(), Panel1);
    MakeLink(address);
    Label5 = address;
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label5->setGeometry(Zoomed(QRect(56, 108, 133, 17)));
    ShowWhole(Label5);
    connect(address, &TLinkLabel::Click, this, Guarded([this] { Label5Click(); }));

    MadeBy = new TSetLines(Shown(AboutMadeBy), Panel1);
    MadeBy->setObjectName(QStringLiteral("MadeBy"));
    MadeBy->setGeometry(Zoomed(QRect(32, 148, 44, 13)));
    auto *maker = new TLinkLabel(MakerName(), SansFont(), Panel1);
    MakeLink(maker);
    Label1 = maker;
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Zoomed(QRect(84, 148, 49, 13)));
    connect(maker, &TLinkLabel::Click, this, Guarded([this] { Label1Click(); }));
    Label2 = new TSetLines(Shown(AboutVisitUs), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Zoomed(QRect(140, 148, 69, 13)));
    FitInLine({MadeBy, Label1, Label2},
              Panel1->contentsRect().right() + 1 - Zoomed(PanelMargin));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    if (!FShownBefore) {
        FShownBefore = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            PlaceByFrame(this, [screen = screen->geometry()](QSize outer) {
                return ScreenCentrePlace(screen, outer);
            });
    }
    QDialog::showEvent(event);
}

void TAboutBox::Label1Click()
{
    OpenMakerPage(this);
}

void TAboutBox::Label5Click()
{
    OpenMakerPage(this);
}
