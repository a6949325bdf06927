// A fault the layer test must find: cursor.h includes this file's header, and this file includes
// cursor.h.
#include "ui/access/cursor.h"
