// The level-map text: a board written as one catalogue entry, the folder it is offered in, and
// the words for a failed export.
#pragma once

#include "rules/pressrule.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The file's text: the line "    LevelData[x] = ", then the board's eleven rows, each a quoted
// run of eleven design characters standing after nineteen spaces, the last one closed with ";".
// Every line ends the platform's way, so the file is 384 bytes with "\n" and 396 with "\r\n".
QByteArray LevelMapText(const BoardFlags &board);

// Where the export dialog opens: on Windows C:\tesso\levels where it is there; otherwise the
// author's documents folder, or the home folder without one, or the nearest folder above the
// home folder that the dialog can show as it is.
QString LevelMapFolder();

// What the author is told when the file could not be written, wrappable at any width; a path
// too long for a box is shortened in the middle.
QString ExportFailureText(const QString &path, const QString &reason);

// The text with a place to wrap after each folder's name in a path, never after its root, and
// inside every long unbroken run of characters: zero-width spaces, which a reader does not see.
QString WrappableText(const QString &text);
