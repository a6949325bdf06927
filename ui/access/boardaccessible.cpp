// The board as a screen reader meets it: a table of 11 x 11 tiles, and names for the overlays.
#include "ui/access/boardaccessible.h"

#include "ui/access/boardhost.h"
#include "ui/access/panelaccessible.h"
#include "ui/board/block.h"
#include "ui/words/spokenwords.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The window holding the board that `widget` is part of, or null for any other window and
// once the window has let its tiles go.
TBoardHost *HostOf(const QWidget *widget)
{
    auto *host = dynamic_cast<TBoardHost *>(widget->window());
    return host && host->BoardTiles()[0] ? host : nullptr;
}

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
    int Index() const { return Tile()->BlockNumber(); }
    // The tile as the game has it; nothing once the window has let its tiles go.
    TileFlags Flags() const
    {
        const TBoardHost *host = HostOf(Tile());
        return host ? host->ShownBoard()[Index()] : TileFlags{};
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const TileFlags tile = Flags();
        return TileSpokenText(Index(), tile.State, tile.Blocker);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const TileFlags tile = Flags();
        state.focusable = true;
        state.checkable = !tile.Blocker;
        state.checked = IsLit(tile);
        state.disabled = tile.Blocker;
        const TBoardHost *host = HostOf(Tile());
        state.focused = host && host->CursorTile() == Index();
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
        return Flags().Blocker ? QStringList() : QStringList{toggleAction()};
    }

    // The press goes through the same door as a click on the tile.
    void doAction(const QString &name) override
    {
        TBoardHost *host = HostOf(Tile());
        if (name != toggleAction() || !host || Flags().Blocker)
            return;
        host->PressTile(Index());
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == toggleAction() ? QStringList{Spoken(SpaceKeyName)} : QStringList();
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
            return Spoken(BoardName);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Host() ? TileCount + OverlayCount : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QWidget *widget = index < TileCount ? static_cast<QWidget *>(Host()->BoardTiles()[index])
                                            : Host()->BoardOverlays()[index - TileCount];
        return QAccessible::queryAccessibleInterface(widget);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !Host())
            return -1;
        for (int k = 0; k < TileCount; ++k)
            if (child->object() == Host()->BoardTiles()[k])
                return k;
        const std::array<QWidget *, OverlayCount> overlays = Host()->BoardOverlays();
        for (int k = 0; k < OverlayCount; ++k)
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
        if (const TBoardHost *host = Host(); host && host->CursorTile() != NoTile)
            return cellAt(TileRow(host->CursorTile()), TileColumn(host->CursorTile()));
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
        if (!Host() || row < 0 || row >= BoardSize || column < 0 || column >= BoardSize)
            return nullptr;
        return QAccessible::queryAccessibleInterface(Host()->BoardTiles()[TileIndex(row, column)]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return ColumnHeaderText(column);
    }
    QString rowDescription(int row) const override { return RowHeaderText(row); }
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
    const TBoardHost *Host() const { return HostOf(widget()); }
};

// A control that says only what it is: a picture or a panel has no text of its own to speak.
class TNamedAccessible : public QAccessibleWidget
{
public:
    TNamedAccessible(QWidget *widget, QAccessible::Role role, QString name)
        : QAccessibleWidget(widget, role)
        , FName(std::move(name))
    {
    }

    // A panel's description is everything it shows, read whole, unless the window gave it one.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return FName;
        if (t == QAccessible::Description && role() == QAccessible::Pane)
            return widget()->accessibleDescription().isEmpty() ? PanelText(widget())
                                                               : widget()->accessibleDescription();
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
    {"ImgLevelComplete", QAccessible::Graphic, LevelCompleteName},
    {"Panel2", QAccessible::Pane, BestGameName},
    {"Panel3", QAccessible::Pane, CreditsName},
    {"Panel4", QAccessible::Pane, InstructionsName},
    {"StatusBar1", QAccessible::StatusBar, StatusLineName},
};

} // namespace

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
    if (!HostOf(widget))
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String("BoardPanel"))
        return new TBoardAccessible(widget);
    for (const TNamedControl &control : NamedControls)
        if (name == QLatin1String(control.ObjectName))
            return new TNamedAccessible(widget, control.Role, Spoken(control.Name));
    return nullptr;
}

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
