// What a screen reader learns of the links, the named pictures and the About box: a link it can
// follow, a picture by what it shows, and the box's every text in reading order.
#pragma once

#include <QString>

class QWidget;

// Once for the program; later calls do nothing.
void InstallPanelAccessibility();

// What a screen reader learned of `widget` is forgotten: the next question about it is answered
// anew, by what the widget has since become.
void ForgetAccessible(QWidget *widget);

// Names a picture by what it shows, for a screen reader.
void NamePicture(QWidget *picture, const QString &name);

// The texts and named pictures inside `root` that are showing, as a sighted player reads them:
// line by line from the top, each line from the left.
QString ReadingText(const QWidget *root);
