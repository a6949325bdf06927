// What a screen reader is told of the menu entries that show their key after a tab.
#include "ui/access/menuaccessible.h"

#include "ui/widgets/textfit.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace {

constexpr char DescriptionProperty[] = "tessaroDescription";

// What a screen reader is told of a drop-down entry whose caption shows its key after a tab
// ("&New Game\tCtrl+N"): the caption alone as its name, and the key as its key binding. The
// label is all the entry has of the key, which belongs to a command elsewhere; Qt's own entry
// would read the label as part of the name.
class TKeyLabelledEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TKeyLabelledEntry(QMenu *menu, QAction *entry)
        : FMenu(menu)
        , FEntry(entry)
    {
    }

    bool isValid() const override { return FMenu && FEntry; }
    QObject *object() const override { return FEntry; }
    QWindow *window() const override { return FMenu->window()->windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(FMenu);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QRect rect() const override
    {
        return FMenu->actionGeometry(FEntry).translated(FMenu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && FEntry->isEnabled())
            FEntry->trigger();
    }
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    QString Caption() const { return FEntry->text().section(u'\t', 0, 0); }
    QString KeyLabel() const { return FEntry->text().section(u'\t', 1); }

    QPointer<QMenu> FMenu;
    QPointer<QAction> FEntry;
};

QAccessible::State TKeyLabelledEntry::state() const
{
    QAccessible::State state;
    state.invisible = !FMenu->isVisible() || !FEntry->isVisible();
    state.focused = FMenu->activeAction() == FEntry;
    state.hotTracked = FMenu->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, FMenu);
    state.disabled = !FEntry->isEnabled();
    state.checkable = FEntry->isCheckable();
    state.checked = FEntry->isChecked();
    return state;
}

QString TKeyLabelledEntry::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return WithoutMnemonicMark(Caption());
    if (t == QAccessible::Accelerator)
        return KeyLabel();
    if (t == QAccessible::Description)
        return FEntry->property(DescriptionProperty).toString();
    return {};
}

// Linux screen readers take a binding as three fields, "mnemonic;key path;shortcut", and Qt
// joins this list with ';'. The mnemonic is the entry's letter in its open drop-down.
QStringList TKeyLabelledEntry::keyBindingsForAction(const QString &name) const
{
    if (name != pressAction() || KeyLabel().isEmpty())
        return {};
    const QKeySequence letter(QKeySequence::mnemonic(Caption())[0].key());
    return {letter.toString(QKeySequence::NativeText), QString(), KeyLabel()};
}

} // namespace

QAccessibleInterface *KeyLabelledEntryFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto *entry = static_cast<QAction *>(object);
    if (entry->menu() || entry->isSeparator()
        || (!entry->text().contains(u'\t') && !entry->property(DescriptionProperty).isValid()))
        return nullptr;
    for (QObject *holder : entry->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return new TKeyLabelledEntry(menu, entry);
    return nullptr;
}

void DescribeEntry(QAction *entry, const QString &description)
{
    entry->setProperty(DescriptionProperty, description);
}
