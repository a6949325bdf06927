// What a screen reader is told of a drop-down entry whose caption shows its key after a tab
// ("&New Game\tCtrl+N"): the caption alone as its name, and the key as its key binding.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

class QAction;

// Answers for such entries of any menu, and for entries given a description; for anything else,
// null.
QAccessibleInterface *KeyLabelledEntryFactory(const QString &className, QObject *object);

// What a screen reader says of the entry after its name, where the caption alone does not tell
// what it does: "Starts at level 21". Nothing on screen changes.
void DescribeEntry(QAction *entry, const QString &description);
