// The instructions panel and what it says.
#include "ui/window/helppanel.h"

#include "ui/access/boardaccessible.h"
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
#include "ui/widgets/setlines.h"
#include "ui/widgets/textfit.h"
#include "ui/words/spokenwords.h"
#include "ui/words/shownwords.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace {

constexpr int TextPixels = 13; // the panel's 10 pt text
constexpr int TextLeft = 16;   // the column that all the panel's text lines up in
constexpr int TextWidth = 481;

// The panel's lines stand as far apart at every scale as at the designed size, so that the
// example and the maker's line keep their distance under the text above them.
QLabel *Placed(QLabel *label, const char *name, const QRect &place)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SansFont(TextPixels));
    label->setGeometry(Zoomed(place));
    return label;
}

QLabel *NewLabel(QWidget *panel, const char *name, const QString &text, const QRect &place)
{
    return Placed(new TSetLines(text, panel), name, place);
}

// Text to read, not to select or change: disabled, yet drawn in the colour of any other text.
QLabel *NewReadOnlyText(QWidget *panel, const char *name, const QStringList &lines,
                        const QRect &place)
{
    QLabel *text = Placed(new TSetLines(lines.join(u'\n'), panel), name, place);
    // Each line ends where it was written, whatever font is at hand, and the last shows too.
    text->setFont(FittingFont(text->font(), lines, text->width(), text->height()));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = text->palette();
    colours.setColor(QPalette::Disabled, QPalette::WindowText,
                     colours.color(QPalette::Active, QPalette::WindowText));
    text->setPalette(colours);
    text->setEnabled(false);
    return text;
}

// The accents over the capitals of the first line reach above its top: the text starts that much
// lower. A text taller than its label, as the blank lines at the end of the instructions make it,
// is cut at the label's edges, accents and all, so such a text gets a label as tall as all its
// lines, the blank ones included.
void ShowAccentsOnTop(QLabel *text)
{
    const int accents = AccentsAbove(text->font(), text->text());
    if (accents == 0)
        return;
    const QRect laid = QFontMetrics(text->font())
                           .boundingRect(QRect(0, 0, text->width(), std::numeric_limits<int>::max() / 2),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text->text());
    if (laid.height() + accents > text->height())
        text->resize(text->width(), laid.height() + accents);
    text->setContentsMargins(0, accents, 0, 0);
}

// The text above the example and the text below it read at one size: a text made smaller to fit
// its panel makes the other as small, which only narrows it less.
void ReadAtOneSize(QLabel *above, QLabel *below)
{
    const int pixels = std::min(above->font().pixelSize(), below->font().pixelSize());
    for (QLabel *text : {above, below}) {
        if (text->font().pixelSize() > pixels) {
            QFont smaller = text->font();
            smaller.setPixelSize(pixels);
            text->setFont(smaller);
        }
        ShowAccentsOnTop(text);
    }
}

// The arrow between the pictures narrows to fit its place; where no narrowing brings it in, it
// grows about its middle into the room between them.
void FitBetween(QLabel *arrow, const QWidget *before, const QWidget *after)
{
    arrow->setFont(FittingFont(arrow->font(), {arrow->text()}, arrow->width()));
    const int needed = LineWidth(arrow->font(), arrow->text());
    if (needed <= arrow->width())
        return;
    const int left = before->geometry().right() + 1, right = after->x();
    const int width = std::min(needed, right - left);
    const int middle = arrow->x() + arrow->width() / 2;
    arrow->setGeometry(std::clamp(middle - width / 2, left, right - width), arrow->y(), width, arrow->height());
}

// An example picture, its black background left out.
TImage *NewExample(QWidget *panel, const char *name, const QString &art, QPoint place)
{
    auto *example = new TImage(panel);
    example->setObjectName(QString::fromLatin1(name));
    example->move(Zoomed(place));
    example->SetAutoSize(true);
    example->SetTransparent(true);
    example->SetPicture(ArtPicture(art));
    return example;
}

// The instructions are heard once each time they show. The Close Help button has the keys while
// they are up and carries their spoken text until the keys leave it for another control, so that
// Tab coming back to it finds only the button. A box over the window takes the keys for a while
// and gives them back: that is no leaving.
class TReadOnce : public QObject
{
public:
    TReadOnce(QWidget *panel, QPushButton *button, QString reading)
        : QObject(button), FPanel(panel), FButton(button), FReading(std::move(reading))
    {
        FButton->setAccessibleDescription(FReading);
        panel->installEventFilter(this);
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FPanel && event->type() == QEvent::Show)
            FButton->setAccessibleDescription(FReading);
        if (watched == FButton && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                FButton->setAccessibleDescription({});
        }
        return false;
    }

private:
    QWidget *FPanel;
    QPushButton *FButton;
    QString FReading;
};

} // namespace

void THelpPanel::BuildHelpPanel(QWidget *window, std::function<void()> makerClicked,
                                std::function<void()> closeClicked)
{
    Panel4 = StylePanel(new TBuiltOnShow<QFrame>(window, [this, makerClicked, closeClicked] {
        BuildInstructions(makerClicked, closeClicked);
    }), QFrame::Raised);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->resize(Zoomed(QSize(529, 529)));
    Panel4->hide();
}

void THelpPanel::BuildInstructions(const std::function<void()> &makerClicked,
                                   const std::function<void()> &closeClicked)
{
    // Before its texts are made: a screen reader may ask about each as it comes.
    ReadAsOne(Panel4);
    Image14 = NewExample(Panel4, "Image14", QStringLiteral("example_before"), {16, 212});
    NamePicture(Image14, Spoken(ExampleBeforeName));
    Image15 = NewExample(Panel4, "Image15", QStringLiteral("example_after"), {232, 212});
    NamePicture(Image15, Spoken(ExampleAfterName));
    Label15 = NewLabel(Panel4, "Label15", Shown(ExampleArrow), {116, 236, 88, 16});
    FitBetween(Label15, Image14, Image15);
    // The arrows point from one picture to the other; read aloud they are only punctuation.
    Label15->setAccessibleName(Spoken(ExampleArrowName));

    Label16 = NewLabel(Panel4, "Label16", Shown(HelpMadeBy),
                       {TextLeft, 384, 109, 16});
    auto *maker = new TLinkLabel(MakerName(), SansFont(TextPixels), Panel4);
    MakeLink(maker);
    Label17 = maker;
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setGeometry(Zoomed(QRect(132, 384, 60, 16)));
    QObject::connect(maker, &TLinkLabel::Click, maker, Guarded(makerClicked));
    Label18 = NewLabel(Panel4, "Label18", Shown(HelpVisitUs), {196, 384, 83, 16});
    FitInLine({Label16, Label17, Label18}, Zoomed(TextLeft + TextWidth));

    RichEdit1 =
        NewReadOnlyText(Panel4, "RichEdit1", InstructionLines(), {TextLeft, 20, TextWidth, 185});
    RichEdit2 =
        NewReadOnlyText(Panel4, "RichEdit2", ClosingLines(), {TextLeft, 300, TextWidth, 81});
    ReadAtOneSize(RichEdit1, RichEdit2);

    Button2 = new QPushButton(Shown(CloseHelpCaption), Panel4);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(Zoomed(QRect(436, 492, 93, 37)));
    FitCaption(Button2);
    QObject::connect(Button2, &QPushButton::clicked, Button2, Guarded(closeClicked));
    new TReadOnce(Panel4, Button2, InstructionsSpokenText(MakerName()));
}
