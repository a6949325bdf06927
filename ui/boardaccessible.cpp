// The board as a screen reader meets it: a table of 11 x 11 tiles, and names for the overlays.
#include "ui/boardaccessible.h"

#include "ui/boardcursor.h"
#include "ui/mainwindow.h"
#include "ui/panelaccessible.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

TForm1 *FormOf(const QWidget *widget)
{
    return qobject_cast<TForm1 *>(widget->window());
}

// The tile a screen reader's own command is pressing, while the press goes on.
TBlock *TileActedOn = nullptr;

// One tile: a cell of the board's table, checked while lit, unavailable as a blocker, focused
// while the keyboard cursor is on it. Its one action toggles it, exactly as a click does; a
// screen reader speaks a cell's checked state only when it has such an action.
class TTileAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface
{
public:
    explicit TTileAccessible(TBlock *tile)
        : QAccessibleWidget(tile, QAccessible::Cell)
    {
    }

    TBlock *Tile() const { return static_cast<TBlock *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return TileSpokenText(Tile()->BlockNumber(), Tile()->State(), Tile()->Blocker());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.checkable = !Tile()->Blocker();
        state.checked = Tile()->State() && !Tile()->Blocker();
        state.disabled = Tile()->Blocker();
        const TForm1 *form = FormOf(Tile());
        state.focused = form && form->BoardCursor && form->BoardCursor->Shown()
                        && form->BoardCursor->Index() == Tile()->BlockNumber();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A blocker takes presses but nothing happens on it, so it offers none.
    QStringList actionNames() const override
    {
        return Tile()->Blocker() ? QStringList() : QStringList{toggleAction()};
    }

    void doAction(const QString &name) override
    {
        TBlock *tile = Tile();
        if (name != toggleAction() || tile->Blocker() || !tile->OnMouseDown)
            return;
        TileActedOn = tile;
        tile->OnMouseDown(tile, Qt::NoButton, Qt::NoModifier, tile->BlockNumber(), TileSize / 2);
        TileActedOn = nullptr;
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return TileColumn(Tile()->BlockNumber()); }
    int rowIndex() const override { return TileRow(Tile()->BlockNumber()); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }
};

// The board panel: its children are the 121 tiles in index order, then the overlays from the
// bottom of the stack to the top. The keyboard's frame is no child of it: it is only a picture.
// It answers as a table of 11 x 11 cells, but its role is a panel's: screen readers read a whole
// row of a table at every move up or down, and a player moving the cursor wants the one tile.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TBoardAccessible(QWidget *board)
        : QAccessibleWidget(board, QAccessible::Pane)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Board");
        if (t == QAccessible::Description)
            return BoardKeysHelp();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Form() ? TileCount + int(Overlays().size()) : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QWidget *widget = index < TileCount ? static_cast<QWidget *>(Form()->Blocks[index])
                                            : Overlays()[index - TileCount];
        return QAccessible::queryAccessibleInterface(widget);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !Form())
            return -1;
        for (int k = 0; k < TileCount; ++k)
            if (child->object() == Form()->Blocks[k])
                return k;
        const std::array<QWidget *, 5> overlays = Overlays();
        for (int k = 0; k < int(overlays.size()); ++k)
            if (child->object() == overlays[k])
                return TileCount + k;
        return -1;
    }

    // What lies on top at a point: an overlay before the tile under it.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int k = childCount() - 1; k >= 0; --k) {
            QAccessibleInterface *candidate = child(k);
            if (candidate && !candidate->state().invisible && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const TForm1 *form = Form();
        if (form && form->BoardCursor && form->BoardCursor->Shown())
            return cellAt(TileRow(form->BoardCursor->Index()), TileColumn(form->BoardCursor->Index()));
        return QAccessibleWidget::focusChild();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (!Form() || row < 0 || row >= BoardSize || column < 0 || column >= BoardSize)
            return nullptr;
        return QAccessible::queryAccessibleInterface(Form()->Blocks[TileIndex(row, column)]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return QStringLiteral("Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("Row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Null once the tiles are gone, as the window closes.
    const TForm1 *Form() const
    {
        const TForm1 *form = FormOf(widget());
        return form && form->Blocks[0] ? form : nullptr;
    }

    std::array<QWidget *, 5> Overlays() const
    {
        const TForm1 *form = Form();
        return {form->ImgLevelComplete, form->ButNextLevel, form->Panel2, form->Panel3,
                form->Panel4};
    }
};

// A panel's labels from top to bottom, and left to right on a line, as a sighted player reads
// them.
QString PanelText(const QWidget *panel)
{
    QList<QLabel *> labels = panel->findChildren<QLabel *>();
    labels.removeIf([](const QLabel *label) { return label->isHidden() || label->text().isEmpty(); });
    SortInReadingOrder(labels, panel);
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts.join(u' ');
}

// A control that says only what it is: a picture or a panel has no text of its own to speak.
class TNamedAccessible : public QAccessibleWidget
{
public:
    TNamedAccessible(QWidget *widget, QAccessible::Role role, QString name)
        : QAccessibleWidget(widget, role)
        , FName(std::move(name))
    {
    }

    // A panel's description is everything it shows, read whole.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return FName;
        if (t == QAccessible::Description && role() == QAccessible::Pane)
            return PanelText(widget());
        return QAccessibleWidget::text(t);
    }

private:
    QString FName;
};

struct TNamedControl
{
    const char *ObjectName;
    QAccessible::Role Role;
    const char *Name;
};

// The status panels speak their own text; the line around them, the banner and the panels that
// cover the board need names.
constexpr TNamedControl NamedControls[] = {
    {"ImgLevelComplete", QAccessible::Graphic, "Level complete!"},
    {"Panel2", QAccessible::Pane, "Today's best game"},
    {"Panel3", QAccessible::Pane, "Credits"},
    {"Panel4", QAccessible::Pane, "Instructions"},
    {"StatusBar1", QAccessible::StatusBar, "Status line"},
};

// Asked for every class of every object that something wants an interface for, most derived
// first; answers only for the main window's board, tiles and named controls.
QAccessibleInterface *BoardAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TBlock"))
        return new TTileAccessible(static_cast<TBlock *>(object));
    // The main window is a frame, so that a screen reader finds its title and status bar.
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className != QLatin1String("QFrame") && className != QLatin1String("TImage"))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (!FormOf(widget))
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String("BoardPanel"))
        return new TBoardAccessible(widget);
    for (const TNamedControl &control : NamedControls)
        if (name == QLatin1String(control.ObjectName))
            return new TNamedAccessible(widget, control.Role, QString::fromUtf8(control.Name));
    return nullptr;
}

} // namespace

QString TileSpokenText(int index, bool lit, bool blocker)
{
    const char *state = blocker ? "blocker" : lit ? "lit" : "dark";
    return QStringLiteral("Row %1, column %2, %3")
        .arg(TileRow(index) + 1)
        .arg(TileColumn(index) + 1)
        .arg(QLatin1String(state));
}

void InstallBoardAccessibility()
{
    QAccessible::installFactory(BoardAccessibleFactory);
}

QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles)
{
    const char *state = blocker ? "blocker" : lit ? "lit" : "dark";
    return QStringLiteral("%1; %2 %3 changed; %4 lit")
        .arg(QLatin1String(state))
        .arg(changedTiles)
        .arg(QLatin1String(changedTiles == 1 ? "tile" : "tiles"))
        .arg(litTiles);
}

QString BoardKeysHelp()
{
    return QStringLiteral("Arrow keys move on the board; Space or Enter presses the tile.");
}

namespace {

// The tile that last had something to say; what it said is dropped once the cursor leaves it, so
// that coming back reads the tile alone.
QPointer<QWidget> TileSpokenOn;

} // namespace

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

namespace {

int LitTiles(const BoardFlags &board)
{
    return int(std::count_if(board.begin(), board.end(),
                             [](const TileFlags &tile) { return tile.State && !tile.Blocker; }));
}

// Where the screen reader's focus is: the cursor's tile, the control holding the keys, or the
// window itself.
QWidget *SpeechPlace(TForm1 &form)
{
    if (form.BoardCursor && form.BoardCursor->Shown())
        return form.Blocks[form.BoardCursor->Index()];
    if (QWidget *focus = form.focusWidget(); focus && focus->isVisible())
        return focus;
    return &form;
}

QString BestGameText(const TForm1 &form)
{
    return QStringLiteral("Today's best game: %1 %2, %3 %4, %5 %6")
        .arg(form.Label2->text(), form.lbLevel->text(), form.Label3->text(), form.lbMoves->text(),
             form.Label4->text(), form.lbName->text());
}

} // namespace

void SpeakGame(TForm1 &form, const TGameChanges &changes)
{
    if (!QAccessible::isActive())
        return;
    QStringList said;
    const bool loaded = changes.Has(GameEvent::LevelStarted) || changes.Has(GameEvent::LevelRestarted);
    // A press: on the tile a screen reader's command pressed, or the cursor's tile.
    TBlock *pressed = TileActedOn;
    if (!pressed && form.BoardCursor && form.BoardCursor->Shown())
        pressed = form.Blocks[form.BoardCursor->Index()];
    if (!loaded && pressed
        && std::find(changes.Tiles.begin(), changes.Tiles.end(), pressed->BlockNumber())
               != changes.Tiles.end()) {
        const TileFlags &tile = form.Game.Board()[pressed->BlockNumber()];
        Announce(pressed, PressSpokenText(tile.State, tile.Blocker, int(changes.Tiles.size()),
                                          LitTiles(form.Game.Board())));
    }
    if (changes.Has(GameEvent::LevelClosed)) {
        said << QStringLiteral("Level complete!");
        if (!form.Panel3->isHidden())
            said << PanelText(form.Panel3);
    }
    if (changes.Has(GameEvent::LevelStarted))
        said << form.StatusPanels[0]->text();
    if (changes.Has(GameEvent::LevelRestarted))
        said << form.StatusPanels[2]->text();
    if (changes.Has(GameEvent::BestGameShown))
        said << BestGameText(form);
    if (!said.isEmpty())
        Announce(SpeechPlace(form), said.join(u' '));
}

void AnnounceFocusedTile(TBlock *tile)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(tile, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
