// What a screen reader learns of the board and the overlays: the board as a table of tiles, each
// tile's row, column and state, and names for the panels that cover the board.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

// A panel's labels from top to bottom, and left to right on a line, as a sighted player reads
// them.
QString PanelText(const QWidget *panel);

// Answers for the board, its tiles and the main window's named controls, in a window that is a
// TBoardHost; for anything else, null.
QAccessibleInterface *BoardAccessibleFactory(const QString &className, QObject *object);
