// How the game's menus look whatever the desktop's style.
#include "ui/widgets/menustyle.h"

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
