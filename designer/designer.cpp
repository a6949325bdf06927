// Whether this build shows the level designer.
#include "designer/designer.h"

bool DesignerMenuShown()
{
    return TESSARO_DESIGNER;
}
