// How the game's words reach a screen reader.
#include "ui/access/speech.h"

#include "ui/board/block.h"
#include "ui/words/spokenwords.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {

// How long a screen reader (Orca, measured) takes to settle on a window come to the front.
constexpr int HeldWordsDelayMs = 300;

// The window's voice: an object nobody sees that a screen reader reads out each time it is said
// to appear, as it does a desktop notification. What a step did is told this way, wherever the
// screen reader's focus is: a screen reader drops changes of a table cell's name.
class TVoiceAccessible : public QAccessibleInterface
{
public:
    explicit TVoiceAccessible(QWidget *window)
        : FWindow(window)
    {
    }

    void Say(const QString &text) { FText = text; }

    bool isValid() const override { return FWindow; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FWindow ? FWindow->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return FWindow ? QAccessible::queryAccessibleInterface(FWindow) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? FText : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> FWindow;
    QString FText;
};

// A screen reader asks for a voice's words only when it comes to the event, and by then one step
// may have said something else: a press that closes the level is followed at once by "Level
// complete!". So the voices take turns, and each keeps its words until its turn comes again.
std::array<TVoiceAccessible *, 8> Voices{};
size_t NextVoice = 0;

TVoiceAccessible *VoiceFor(QWidget *window)
{
    TVoiceAccessible *&voice = Voices[NextVoice];
    NextVoice = (NextVoice + 1) % Voices.size();
    if (voice && voice->parent() && voice->parent()->object() == window)
        return voice;
    if (voice)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(voice));
    voice = new TVoiceAccessible(window);
    QAccessible::registerAccessibleInterface(voice);
    return voice;
}

std::optional<TSpeechRoad> ChosenRoad;

// The last focus change a screen reader has heard and no words have followed yet: Qt's own, as
// a control takes the keys, and the game's, as the cursor moves. A key or a click starts a new
// step, and what the last one moved is forgotten.
class TFocusTold : public QObject
{
public:
    static TFocusTold &Instance()
    {
        static QPointer<TFocusTold> watch;
        if (!watch)
            watch = new TFocusTold;
        return *watch;
    }

    void Told(QWidget *widget) { FWidget = widget; }

    // What the focus change in `window` said, once; and whether it went to a tile.
    std::pair<QString, bool> TakeWords(const QWidget *window)
    {
        QWidget *focus = std::exchange(FWidget, nullptr);
        QAccessibleInterface *face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        if (!face || focus->window() != window)
            return {};
        // A screen reader reads out both when the keys come to a control.
        const QString words = SpokenSentences(
            {face->text(QAccessible::Name), face->text(QAccessible::Description)});
        return {words, qobject_cast<TBlock *>(focus) != nullptr};
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            FWidget = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    TFocusTold()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now)
                FWidget = now;
        });
    }

    QPointer<QWidget> FWidget;
};

// On Windows, the step's words with what its focus change said: the tile the keys came to
// first, as the place the words are about; a control that took the keys last, as the way on.
QString WithFocusWords(QWidget *place, const QString &text)
{
    const auto [focusWords, onTile] = TFocusTold::Instance().TakeWords(place->window());
    if (focusWords.isEmpty() || text.contains(focusWords))
        return text;
    return onTile ? SpokenSentences({focusWords, text}) : SpokenSentences({text, focusWords});
}

} // namespace

TSpeechRoad SpeechRoad()
{
    if (!ChosenRoad)
        ChosenRoad = QGuiApplication::platformName() == QLatin1String("windows")
                         ? TSpeechRoad::UiAutomation
                         : TSpeechRoad::Appearing;
    return *ChosenRoad;
}

void SetSpeechRoad(TSpeechRoad road)
{
    ChosenRoad = road;
}

void SayNow(QWidget *place, const QString &text)
{
    if (!QAccessible::isActive() || !place || text.isEmpty())
        return;
    if (SpeechRoad() == TSpeechRoad::UiAutomation) {
        QAccessibleValueChangeEvent said(place, WithFocusWords(place, text));
        QAccessible::updateAccessibility(&said);
        return;
    }
    TVoiceAccessible *voice = VoiceFor(place->window());
    voice->Say(text);
    QAccessibleEvent appeared(voice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

TWindowSpeech::TWindowSpeech(QWidget &window, std::function<QWidget *()> place)
    : QObject(&window)
    , FWindow(window)
    , FPlace(std::move(place))
{
    window.installEventFilter(this);
    TFocusTold::Instance();
}

// Back is at the front and settled there: a window that comes back after a box is back only once
// the screen reader has had the time to take it in, however soon Qt calls it active again.
bool TWindowSpeech::Back() const
{
    return FWindow.isActiveWindow() && !FComingBack;
}

void TWindowSpeech::SayWhenBack(const QString &text)
{
    if (Back())
        SayNow(FPlace(), text);
    else
        FHeldWords << text;
}

void TWindowSpeech::WhenBack(std::function<void()> then)
{
    if (Back())
        then();
    else
        FAfterWords.push_back(std::move(then));
}

// Once the keys' new place has been told and the screen reader has taken in the window.
bool TWindowSpeech::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &FWindow || event->type() != QEvent::ActivationChange)
        return false;
    if (FWindow.isActiveWindow())
        QTimer::singleShot(HeldWordsDelayMs, this, &TWindowSpeech::SayHeldWords);
    else
        FComingBack = true;
    return false;
}

void TWindowSpeech::SayHeldWords()
{
    if (!FWindow.isActiveWindow())
        return;
    FComingBack = false;
    for (const QString &text : std::exchange(FHeldWords, {}))
        SayNow(FPlace(), text);
    for (const auto &then : std::exchange(FAfterWords, {}))
        then();
}

void FocusReaderOn(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    TFocusTold::Instance().Told(widget);
}

void TTileNews::Follow(const std::array<TBlock *, TileCount> &tiles, const BoardFlags &board,
                     const std::vector<int> &changed, bool quiet)
{
    const bool speaksAgain = FQuiet && !quiet;
    FQuiet = quiet;
    if (quiet)
        return;
    if (speaksAgain) {
        for (int index = 0; index < TileCount; ++index)
            RaiseOne(tiles[index], board[index]);
        return;
    }
    for (int index : changed)
        RaiseOne(tiles[index], board[index]);
}

// A screen reader hears the tile's new state; without one, nothing is asked or made.
void TTileNews::RaiseOne(TBlock *tile, const TileFlags &now)
{
    TileFlags &heard = FHeard[tile->BlockNumber()];
    QAccessible::State alsoChanged;
    if (now.Blocker != heard.Blocker)
        alsoChanged.disabled = true;
    else if (now.Blocker || now.State == heard.State)
        return;
    heard = now;
    if (!QAccessible::isActive())
        return;
    alsoChanged.checked = true;
    QAccessibleStateChangeEvent state(tile, alsoChanged);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent name(tile, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}
