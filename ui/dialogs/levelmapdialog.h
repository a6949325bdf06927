// The level authors' export dialogs: the save dialog that names the level map, and the box that
// tells why a map could not be written.
#pragma once

class QFileDialog;
class QString;
class QWidget;

// A new dialog for every export, because Qt's dialog keeps the last name typed and each export
// starts without one. It starts in the folder where level maps go, and asks before replacing a
// file.
QFileDialog *NewLevelMapDialog(QWidget *parent);

// The warning that the map was not written; the keys go back to `parent` once it is closed.
void ShowExportFailure(QWidget *parent, const QString &text);
