// What a screen reader is told of a drop-down entry whose caption shows its key after a tab
// ("&New Game\tCtrl+N"): the caption alone as its name, and the key as its key binding.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Answers for such entries of any menu; for anything else, null.
QAccessibleInterface *KeyLabelledEntryFactory(const QString &className, QObject *object);
