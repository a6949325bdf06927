// What a player would find wrong with how a window's texts sit: a control out of what holds it,
// a letter cut off or a line hidden, a text over another or under a picture, and in the
// pseudo-language a text that stays English. Each finding is a line for the failure message.
#pragma once

#include "ui/widgets/image.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <optional>

namespace fit {

inline QString NameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

inline QString Described(const QRectF &box)
{
    return QStringLiteral("%1, %2 %3 x %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// The strips at the top and the foot are a third of the outer width each, frame and all, and go
// past the window's right edge by design.
inline bool IsStrip(const QWidget *holder)
{
    return holder->objectName() == QLatin1String("ControlBar1")
        || holder->objectName() == QLatin1String("StatusBar1");
}

// Every shown control that lies outside what holds it.
inline QStringList OutOfPlace(const QWidget *holder)
{
    QStringList faults;
    for (const QWidget *control : holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || !control->isVisible())
            continue;
        QRect place = control->geometry();
        if (IsStrip(holder))
            place.setRight(std::min(place.right(), holder->rect().right()));
        if (!holder->rect().contains(place))
            faults << QStringLiteral("%1 runs out of %2 (%3 in %4 x %5)")
                          .arg(NameOf(control), NameOf(holder), Described(control->geometry()))
                          .arg(holder->width()).arg(holder->height());
        faults << OutOfPlace(control);
    }
    return faults;
}

inline QRectF InWindow(const QWidget *control, const QRectF &box)
{
    return box.translated(control->mapTo(control->window(), QPoint(0, 0)));
}

// What of `box` shows on screen, in `control`'s coordinates: as much as every control that holds
// it, up to its window, leaves it room.
inline QRectF ShownPart(const QWidget *control, const QRectF &box)
{
    QRectF shown = InWindow(control, box);
    for (const QWidget *holder = control; holder; holder = holder->parentWidget()) {
        shown = shown.intersected(InWindow(holder, holder->rect()));
        if (holder->isWindow())
            break;
    }
    return shown.translated(-QPointF(control->mapTo(control->window(), QPoint(0, 0))));
}

// Where the letters of `text` are drawn inside `room`, ink and all, as a label or a button draws
// them: line by line, wrapped when `wrap`, each line placed by `alignment`.
inline QRectF InkOf(const QString &text, const QFont &font, const QRectF &room, Qt::Alignment alignment, bool wrap)
{
    const QFontMetricsF metrics(font);
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option(alignment);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? room.width() : 1e6);
        if (!lines.isEmpty())
            height += metrics.leading();
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines << line;
    }
    layout.endLayout();
    qreal top = room.top();
    if (alignment & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        top += room.height() - height;
    QRectF ink;
    for (const QTextLine &line : lines) {
        const QString part = laid.mid(line.textStart(), line.textLength()).trimmed();
        if (part.isEmpty())
            continue;
        const qreal width = metrics.horizontalAdvance(part);
        qreal left = room.left();
        if (alignment & Qt::AlignHCenter)
            left += (room.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            left += room.width() - width;
        const qreal baseline = top + line.y() + line.ascent();
        ink |= metrics.tightBoundingRect(part).translated(left, baseline);
    }
    return ink;
}

// A caption as it shows, its accelerator marks left out.
inline QString ShownCaption(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

inline bool IsRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

inline QString PlainText(const QLabel *label)
{
    if (!IsRichText(label))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Where a control's text is drawn, in the control's coordinates, and the room it has there;
// nothing for a control that shows no text.
struct TTextPlace
{
    QRectF Ink;
    QRectF Room;
    QString Text;
    QRectF Clip; // where the letters are drawn whole: inside a label's frame, a button's bevel
};

inline std::optional<TTextPlace> TextPlace(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QString text = PlainText(label);
        if (text.trimmed().isEmpty())
            return std::nullopt;
        QRectF room = label->contentsRect();
        const int indent = label->indent() >= 0 ? label->indent()
            : label->frameWidth() > 0             ? QFontMetrics(label->font()).horizontalAdvance(u'x') / 2
                                                  : 0;
        const Qt::Alignment alignment = label->alignment();
        const qreal margin = label->margin() + indent;
        room.adjust(alignment & Qt::AlignLeft ? margin : 0, alignment & Qt::AlignTop ? margin : 0,
                    alignment & Qt::AlignRight ? -margin : 0, alignment & Qt::AlignBottom ? -margin : 0);
        // A text whose lines, blank ones and all, are taller or wider than its room is cut at the
        // room's edges; any other is drawn whole, as far as the label's frame.
        const int flags = int(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect laid = QFontMetrics(label->font()).boundingRect(room.toRect(), flags, label->text());
        const int frame = label->frameWidth();
        const QRectF clip = laid.height() > room.height() || laid.width() > room.width()
            ? room
            : QRectF(label->rect().adjusted(frame, frame, -frame, -frame));
        return TTextPlace{InkOf(text, label->font(), room, alignment, label->wordWrap()), room, text, clip};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        const QString text = ShownCaption(button->text());
        if (text.isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRectF room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return TTextPlace{InkOf(text, button->font(), room, Qt::AlignCenter, false), room, text, room};
    }
    return std::nullopt;
}

// Less than a pixel over is the soft edge of an accent or of a zoomed-out font, not a cut.
inline bool Holds(const QRectF &room, const QRectF &ink)
{
    return room.adjusted(-1, -1, 1, 1).contains(ink);
}

// The controls of a window that show in it, not those of the windows it owns.
inline QList<const QWidget *> ShownControls(const QWidget *window)
{
    QList<const QWidget *> shown;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (control->isVisibleTo(window) && control->window() == window)
            shown << control;
    return shown;
}

// Every shown text that its control cuts off, or that a control holding it hides a part of.
inline QStringList CutTexts(const QWidget *window)
{
    QStringList faults;
    for (const QWidget *control : ShownControls(window)) {
        const std::optional<TTextPlace> place = TextPlace(control);
        if (!place)
            continue;
        const QRectF shown = ShownPart(control, place->Clip);
        if (!Holds(shown, place->Ink))
            faults << QStringLiteral("%1 cuts off \"%2\" (its letters take %3, it shows %4)")
                          .arg(NameOf(control), place->Text, Described(place->Ink), Described(shown));
    }
    return faults;
}

// Whether `control` is painted over by something that stacks above it: a later sibling of it or
// of a control that holds it.
inline QList<const QWidget *> Above(const QWidget *control)
{
    QList<const QWidget *> above;
    for (const QWidget *at = control; at && !at->isWindow(); at = at->parentWidget()) {
        const QObjectList &siblings = at->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i)
            if (const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
                sibling && !sibling->isWindow() && sibling->isVisible())
                above << sibling;
    }
    return above;
}

// The pictures and the texts of a window, where they show.
struct TShownThing
{
    const QWidget *Control;
    QRectF Box; // in the window's coordinates
    bool Text;
};

inline QList<TShownThing> ShownThings(const QWidget *window)
{
    QList<TShownThing> things;
    for (const QWidget *control : ShownControls(window)) {
        if (const std::optional<TTextPlace> place = TextPlace(control))
            things << TShownThing{control, InWindow(control, place->Ink), true};
        else if (const auto *image = qobject_cast<const TImage *>(control); image && !image->Picture().isNull())
            things << TShownThing{control, InWindow(control, control->rect()), false};
    }
    return things;
}

// Whether something stacked above `thing` covers it whole, as the instructions cover the board:
// what it hides is not shown.
inline bool Covered(const TShownThing &thing)
{
    for (const QWidget *above : Above(thing.Control)) {
        const bool opaque = above->autoFillBackground()
            || (qobject_cast<const QFrame *>(above) && !qobject_cast<const QLabel *>(above));
        if (opaque && InWindow(above, above->rect()).contains(thing.Box))
            return true;
    }
    return false;
}

// A text over another text, or under a picture that hides a part of it.
inline QStringList Overlaps(const QWidget *window)
{
    QList<TShownThing> things = ShownThings(window);
    things.removeIf([](const TShownThing &thing) { return Covered(thing); });
    QStringList faults;
    for (qsizetype i = 0; i < things.size(); ++i) {
        const TShownThing &text = things[i];
        if (!text.Text)
            continue;
        QStringList over;
        for (qsizetype j = 0; j < things.size(); ++j) {
            const TShownThing &other = things[j];
            if (i == j || (other.Text && j < i) || other.Control->isAncestorOf(text.Control)
                || text.Control->isAncestorOf(other.Control))
                continue;
            const QRectF common = text.Box.intersected(other.Box);
            // A picture hides the letters it is stacked above; one under a text is its background.
            if (common.width() < 1 || common.height() < 1 || (!other.Text && !Above(text.Control).contains(other.Control)))
                continue;
            over << (other.Text ? QStringLiteral("over %1 \"%2\"").arg(NameOf(other.Control), TextPlace(other.Control)->Text)
                                : QStringLiteral("under %1").arg(NameOf(other.Control)));
        }
        if (!over.isEmpty())
            faults << QStringLiteral("%1 \"%2\" lies %3")
                          .arg(NameOf(text.Control), TextPlace(text.Control)->Text, over.join(QStringLiteral(", ")));
    }
    return faults;
}

// Every title of a tool-bar menu shows in the bar: none is folded away behind its extension.
inline QStringList FoldedTitles(const QWidget *window)
{
    QStringList faults;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (!bar->isVisibleTo(window))
            continue;
        const QRectF shown = ShownPart(bar, bar->rect());
        for (QAction *title : bar->actions()) {
            if (!title->isVisible())
                continue;
            const QRect place = bar->actionGeometry(title);
            if (place.isEmpty() || !Holds(shown, place))
                faults << QStringLiteral("the menu title \"%1\" does not show whole (at %2, the bar shows %3)")
                              .arg(ShownCaption(title->text()), Described(place), Described(shown));
        }
    }
    return faults;
}

// A menu and its sub-menus fit on the screen they open on.
inline QStringList MenusTooWide(const QMenu *menu, const QRect &screen)
{
    QStringList faults;
    if (menu->sizeHint().width() > screen.width())
        faults << QStringLiteral("the menu \"%1\" is %2 pixels wide").arg(ShownCaption(menu->title())).arg(menu->sizeHint().width());
    for (QAction *entry : menu->actions())
        if (entry->menu())
            faults << MenusTooWide(entry->menu(), screen);
    return faults;
}

// Everything a window fails on, for the failure message: `where` names the moment in the game.
inline QStringList WindowFaults(const QWidget *window)
{
    QStringList faults = OutOfPlace(window);
    faults << CutTexts(window) << Overlaps(window) << FoldedTitles(window);
    const QRect screen = window->screen()->availableGeometry();
    if (window->frameGeometry().width() > screen.width() || window->frameGeometry().height() > screen.height())
        faults << QStringLiteral("%1 is larger than the screen (%2)").arg(NameOf(window), Described(window->frameGeometry()));
    return faults;
}

// --- The pseudo-language ---

// Whether a text shows English words outside the pseudo-language's brackets, once the names that
// stay as they are in every language (`kept`) are left out.
inline bool StaysEnglish(QString text, const QStringList &kept)
{
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    text.remove(bracketed);
    for (const QString &name : kept)
        if (!name.isEmpty())
            text.remove(name, Qt::CaseInsensitive);
    return text.contains(word);
}

// Qt's own words (the message boxes' Yes, No and OK) come from Qt's catalogues, which have no
// pseudo-language: they are looked at in the real languages.
inline bool IsQtsOwnButton(const QWidget *control)
{
    return qobject_cast<const QDialogButtonBox *>(control->parentWidget()) != nullptr;
}

inline QStringList EnglishInAccessibleTree(QAccessibleInterface *node, const QStringList &kept, int depth = 0)
{
    QStringList faults;
    if (!node || !node->isValid() || depth > 12 || node->state().invisible)
        return faults;
    if (node->object() && node->object()->isWidgetType() && IsQtsOwnButton(static_cast<QWidget *>(node->object())))
        return faults;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString said = node->text(kind);
        if (StaysEnglish(said, kept))
            faults << QStringLiteral("a screen reader hears \"%1\"").arg(said);
    }
    for (int i = 0; i < node->childCount(); ++i)
        faults << EnglishInAccessibleTree(node->child(i), kept, depth + 1);
    return faults;
}

// Every text of a window that shows, or that a screen reader is told, and stays English.
inline QStringList EnglishLeft(QWidget *window, const QStringList &kept)
{
    QStringList faults;
    if (StaysEnglish(window->windowTitle(), kept))
        faults << QStringLiteral("the title \"%1\"").arg(window->windowTitle());
    for (const QWidget *control : ShownControls(window)) {
        if (IsQtsOwnButton(control))
            continue;
        if (const std::optional<TTextPlace> place = TextPlace(control); place && StaysEnglish(place->Text, kept))
            faults << QStringLiteral("%1 shows \"%2\"").arg(NameOf(control), place->Text);
        if (const auto *bar = qobject_cast<const QMenuBar *>(control))
            for (QAction *title : bar->actions())
                if (title->isVisible() && StaysEnglish(ShownCaption(title->text()), kept))
                    faults << QStringLiteral("the menu title \"%1\"").arg(title->text());
    }
    faults << EnglishInAccessibleTree(QAccessible::queryAccessibleInterface(window), kept);
    faults.removeDuplicates();
    return faults;
}

inline QStringList EnglishInMenu(const QMenu *menu, const QStringList &kept)
{
    QStringList faults;
    for (QAction *entry : menu->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        // The keys after the tab are Qt's names for them, the same in every language.
        if (StaysEnglish(ShownCaption(entry->text().section(u'\t', 0, 0)), kept))
            faults << QStringLiteral("the menu entry \"%1\"").arg(entry->text());
        if (entry->menu())
            faults << EnglishInMenu(entry->menu(), kept);
    }
    return faults;
}

} // namespace fit
