// What a screen reader learns of the links, the named pictures and the About box.
#include "ui/access/panelaccessible.h"

#include "ui/access/linkkeys.h"
#include "ui/words/spokenwords.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace {

constexpr char ReadAsOneProperty[] = "tessaroReadAsOne";

// The control around `widget` that is read as one, or null.
QWidget *ReadAsOneAround(const QWidget *widget)
{
    for (QWidget *around = widget->parentWidget(); around; around = around->parentWidget())
        if (around->property(ReadAsOneProperty).toBool())
            return around;
    return nullptr;
}

// A link: named by its text, or by the name given to a picture that is one. Its press follows it
// exactly as a click does.
class TLinkAccessible : public QAccessibleWidget
{
public:
    explicit TLinkAccessible(QWidget *link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // Tab always comes to a link, though only while it is pressed.
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString &name) override
    {
        if (name == setFocusAction())
            widget()->setFocus(Qt::OtherFocusReason);
        else if (const TLinkKeys *link = LinkOf(widget()); link && name == pressAction())
            link->Follow();
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? QStringList{Spoken(ReturnKeyName), Spoken(SpaceKeyName)} : QStringList();
    }
};

// The About box: its description is everything it shows, so that a screen reader opening it reads
// the game's name, its maker and its web address whole, however short each line.
class TAboutBoxAccessible : public QAccessibleWidget
{
public:
    explicit TAboutBoxAccessible(QWidget *box)
        : QAccessibleWidget(box, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return ReadingText(widget());
        return QAccessibleWidget::text(t);
    }
};

// A text of the About box or the instructions. It belongs to their description, so a screen
// reader that reads a dialog's or a panel's lone texts, and drops the short ones, reads the
// description whole in their place.
class TBoxTextAccessible : public QAccessibleWidget
{
public:
    TBoxTextAccessible(QLabel *label, QWidget *whole)
        : QAccessibleWidget(label, QAccessible::StaticText)
        , FWhole(whole)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> related =
            QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled && FWhole)
            related << qMakePair(QAccessible::queryAccessibleInterface(FWhole),
                                 QAccessible::Labelled);
        return related;
    }

private:
    QPointer<QWidget> FWhole;
};

} // namespace

// Asked for every class of every object, most derived first, before the board's answers.
QAccessibleInterface *PanelAccessibleFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (LinkOf(widget))
        return new TLinkAccessible(widget);
    if (className == QLatin1String("TAboutBox"))
        return new TAboutBoxAccessible(widget);
    if (className == QLatin1String("QLabel"))
        if (QWidget *whole = ReadAsOneAround(widget))
            return new TBoxTextAccessible(static_cast<QLabel *>(widget), whole);
    // A picture that says what it shows is a graphic; the others are only backgrounds.
    if (className == QLatin1String("TImage") && !widget->accessibleName().isEmpty())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

namespace {

// What a control says in the reading: a label its text, a named picture or link its name.
QString ReadText(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

} // namespace

void ReadAsOne(QWidget *whole)
{
    whole->setProperty(ReadAsOneProperty, true);
}

void NamePicture(QWidget *picture, const QString &name)
{
    picture->setAccessibleName(name);
    ForgetAccessible(picture);
}

QString ReadingText(const QWidget *root)
{
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    controls.removeIf([root](const QWidget *widget) {
        return !widget->isVisibleTo(root) || ReadText(widget).isEmpty();
    });
    SortInReadingOrder(controls, root);
    QStringList texts;
    for (const QWidget *widget : controls)
        texts << ReadText(widget);
    return texts.join(u' ');
}
