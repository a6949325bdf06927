// What a screen reader learns of the links, the named pictures and the About box: a link it can
// follow, a picture by what it shows, and the box's every text in reading order.
#pragma once

#include <QString>

class QWidget;

// Once for the program; later calls do nothing.
void InstallPanelAccessibility();

// The texts and named pictures inside `root` that are showing, as a sighted player reads them:
// line by line from the top, each line from the left.
QString ReadingText(const QWidget *root);
