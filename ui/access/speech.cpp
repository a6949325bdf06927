// How the window's words reach a screen reader.
#include "ui/access/speech.h"

#include "ui/board/block.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace {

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

} // namespace

void Announce(QWidget *widget, const QString &text)
{
    if (!QAccessible::isActive() || !widget || text.isEmpty())
        return;
    TVoiceAccessible *voice = VoiceFor(widget->window());
    voice->Say(text);
    QAccessibleEvent appeared(voice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

void TellFocus(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TTileNews::Tell(const std::array<TBlock *, TileCount> &tiles, const std::vector<int> &changed,
                     bool quiet)
{
    const bool speaksAgain = FQuiet && !quiet;
    FQuiet = quiet;
    if (quiet)
        return;
    if (speaksAgain) {
        for (TBlock *tile : tiles)
            TellOne(tile);
        return;
    }
    for (int index : changed)
        TellOne(tiles[index]);
}

// A screen reader hears the tile's new state; without one, nothing is asked or made.
void TTileNews::TellOne(TBlock *tile)
{
    TileFlags &heard = FHeard[tile->BlockNumber()];
    QAccessible::State alsoChanged;
    if (tile->Blocker() != heard.Blocker)
        alsoChanged.disabled = true;
    else if (tile->Blocker() || tile->State() == heard.State)
        return;
    heard = {.State = tile->State(), .Blocker = tile->Blocker()};
    if (!QAccessible::isActive())
        return;
    alsoChanged.checked = true;
    QAccessibleStateChangeEvent state(tile, alsoChanged);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent name(tile, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}
