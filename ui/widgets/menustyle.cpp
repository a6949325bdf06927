// How the game's menus look whatever the desktop's style.
#include "ui/widgets/menustyle.h"

#include "ui/widgets/readondraw.h"

#include <QGuiApplication>
#include <QStyleOptionMenuItem>
#include <QWidget>

void TMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const
{
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
        // An entry that can carry a check mark shows nothing until it does: some styles draw an
        // empty box, and five boxes read as five switches where only one entry is chosen.
        if (element == CE_MenuItem && item->checkType != QStyleOptionMenuItem::NotCheckable
            && !item->checked) {
            QStyleOptionMenuItem unmarked(*item);
            unmarked.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &unmarked, painter, widget);
            return;
        }
        // Alt alone puts the keyboard on the first title without opening it; the title is drawn
        // as chosen, or some styles would show no sign of where the arrow keys start from.
        if (element == CE_MenuBarItem && (item->state & State_Selected)
            && !(item->state & State_Sunken) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem chosen(*item);
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The menu bar is a tool bar, which makes its extension button, and so asks for this arrow, as
// it is built. Qt's own style reads its pictures by name alone, which loads every image plugin
// before the window opens; the same pictures are read here as the PNG files they are, and only
// once the arrow is shown.
QIcon TMenuStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                               const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft =
        (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    const QString kind = icon == SP_ToolBarVerticalExtensionButton ? QStringLiteral("v")
                         : rightToLeft                              ? QStringLiteral("h-rtl")
                                                                    : QStringLiteral("h");
    const QList<int> sizes = icon == SP_ToolBarVerticalExtensionButton ? QList<int>{5, 10, 20}
                                                                       : QList<int>{8, 16, 32};
    QStringList pictures;
    for (const int size : sizes)
        pictures << QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png")
                        .arg(kind)
                        .arg(size);
    return QIcon(new TReadOnDraw(pictures));
}
