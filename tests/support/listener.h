// A stand-in for the screen reader: switches Qt's accessibility on as a screen reader does, and
// records what the game tells it. A suite that includes this links Qt6::GuiPrivate.
#pragma once

#include "ui/board/block.h"
#include "ui/window/mainwindow.h"

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

struct Heard
{
    QObject *Object;
    QAccessible::Event Type;
    QAccessible::State Changed; // for a state change: which states changed
    QAccessible::Id Voice = 0;  // for the window's voice appearing: the voice, read later
    QString Words;              // for words said as UI Automation hears them: the words
};

inline QList<Heard> &Events()
{
    static QList<Heard> events;
    return events;
}

// Records one event as the screen reader receives it.
inline void Listen(QAccessibleEvent *event)
{
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    // The window's voice: a notification that appears with the words to say. A screen reader
    // asks for the words only when it comes to the event, after the step; so does Spoken().
    QAccessible::Id voice = 0;
    if (event->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface *face = event->accessibleInterface();
            face && face->role() == QAccessible::Notification)
            voice = QAccessible::uniqueId(face);
    // Through UI Automation the words come as a value the element where they are said now has.
    QString words;
    if (event->type() == QAccessible::ValueChanged)
        if (const QVariant value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
            value.typeId() == QMetaType::QString)
            words = value.toString();
    Events() << Heard{event->object(), event->type(), changed, voice, words};
}

// Screen readers switch Qt's accessibility on through the platform; so does the suite, and
// listens in their place.
inline void ListenAsAScreenReader()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(Listen);
}

// The tiles that an event of this type was heard about, in the order first heard.
inline QList<QObject *> HeardAbout(QAccessible::Event type)
{
    QList<QObject *> tiles;
    for (const Heard &heard : Events())
        if (heard.Type == type && qobject_cast<TBlock *>(heard.Object) && !tiles.contains(heard.Object))
            tiles << heard.Object;
    return tiles;
}

// The board indexes of the tiles heard about, in index order.
inline QList<int> TileIndexes(const QList<QObject *> &tiles)
{
    QList<int> indexes;
    for (QObject *tile : tiles)
        indexes << static_cast<TBlock *>(tile)->BlockNumber();
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

inline bool WasTold(QObject *object, QAccessible::Event type)
{
    for (const Heard &heard : Events())
        if (heard.Object == object && heard.Type == type)
            return true;
    return false;
}

// The board indexes of the tiles told of an event of this type. Unlike HeardAbout, it is safe
// after a message box or a dialog, whose widgets are gone by the time it is asked.
inline QList<int> TilesTold(const TForm1 &form, QAccessible::Event type)
{
    QList<int> indexes;
    for (TBlock *tile : form.Blocks)
        if (WasTold(tile, type))
            indexes << tile->BlockNumber();
    return indexes;
}

// Everything the window's voice said, in order, read as a screen reader does: once the step is
// over. The window's voices take turns, so ask before a few more than eight things are said.
inline QStringList Spoken()
{
    QStringList spoken;
    for (const Heard &heard : Events()) {
        if (!heard.Words.isEmpty())
            spoken << heard.Words;
        else if (heard.Voice)
            if (QAccessibleInterface *voice = QAccessible::accessibleInterface(heard.Voice))
                spoken << voice->text(QAccessible::Name);
    }
    return spoken;
}

inline QString LastSpoken()
{
    const QStringList spoken = Spoken();
    return spoken.isEmpty() ? QString() : spoken.last();
}
