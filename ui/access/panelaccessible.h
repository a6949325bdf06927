// What a screen reader learns of the links, the named pictures and the About box: a link it can
// follow, a picture by what it shows, and the box's every text in reading order.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>

class QAccessibleInterface;

// Answers for links, named pictures, the About box and its texts; for anything else, null.
QAccessibleInterface *PanelAccessibleFactory(const QString &className, QObject *object);

// `whole` is read as one: its texts belong to its description, which a screen reader reads in
// their place, so that none is read twice or dropped for being short.
void ReadAsOne(QWidget *whole);

// Names a picture by what it shows, for a screen reader.
void NamePicture(QWidget *picture, const QString &name);

// Puts controls inside `root` in the order a sighted player reads them: line by line from the top,
// each line from the left.
template <typename Control>
void SortInReadingOrder(QList<Control *> &controls, const QWidget *root)
{
    std::stable_sort(controls.begin(), controls.end(), [root](const Control *a, const Control *b) {
        const QPoint pa = a->mapTo(root, QPoint());
        const QPoint pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

// The texts and named pictures inside `root` that are showing, as a sighted player reads them:
// line by line from the top, each line from the left.
QString ReadingText(const QWidget *root);
