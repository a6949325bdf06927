// Switching on what a screen reader learns of the game's windows.
#include "ui/access/accessibility.h"

#include "ui/access/boardaccessible.h"
#include "ui/access/menuaccessible.h"
#include "ui/access/panelaccessible.h"

#include <QAccessible>

// The factory installed last is asked first: the menu entries, then the links, pictures and the
// About box, then the board and the main window's named controls.
void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        QAccessible::installFactory(PanelAccessibleFactory);
        QAccessible::installFactory(KeyLabelledEntryFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
