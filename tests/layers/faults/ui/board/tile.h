// A fault the layer test must find: the board's room includes the access room above it.
#pragma once

#include "ui/access/narrator.h"
