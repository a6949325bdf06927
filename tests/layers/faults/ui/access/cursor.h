// A fault the layer test must find: this header and narrator.h include each other.
#pragma once

#include "ui/access/narrator.h"
