// The level-map text: a board written as one catalogue entry, the folder it is offered in, and
// the words for a failed export.
#include "designer/export.h"

#include "rules/design.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace {

constexpr char LevelMapHeader[] = "    LevelData[x] = ";
// Each row's opening quote stands directly below the end of the header.
constexpr qsizetype RowIndent = sizeof(LevelMapHeader) - 1;

// A path has no spaces to wrap at, and a file's name may be longer than a line.
constexpr int LongestUnbrokenRun = 24;
// The most of a path a failure box shows: some lines of it, whatever the path.
constexpr qsizetype LongestShownPath = 240;
constexpr QChar ZeroWidthSpace(0x200B);

#ifdef Q_OS_WIN
constexpr char NativeLineEnd[] = "\r\n";
#else
constexpr char NativeLineEnd[] = "\n";
#endif

QByteArray RowLine(const BoardFlags &board, int row)
{
    QByteArray line(RowIndent, ' ');
    line += '"';
    for (int column = 0; column < BoardSize; ++column)
        line += DesignChar(board[TileIndex(row, column)]).toLatin1();
    line += '"';
    if (row == BoardSize - 1)
        line += ';';
    return line + NativeLineEnd;
}

} // namespace

QByteArray LevelMapText(const BoardFlags &board)
{
    QByteArray text = QByteArray(LevelMapHeader) + NativeLineEnd;
    for (int row = 0; row < BoardSize; ++row)
        text += RowLine(board, row);
    return text;
}

// The folder where it is there, or else the nearest one above it that is. A home folder whose name
// is not UTF-8 reaches the program as a look-alike, U+FFFD in place of the odd bytes, which is
// nowhere on the disk.
static QString NearestFolder(QString folder)
{
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

QString LevelMapFolder()
{
#ifdef Q_OS_WIN
    // The level authors keep their maps in one folder of drive C; the documents folder stands in
    // where it is missing.
    const QString levels = QStringLiteral("C:/tesso/levels");
    if (QFileInfo(levels).isDir())
        return levels;
#endif
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : NearestFolder(QDir::homePath());
}

// A path longer than a box can show keeps its start and its end, the file's name among them,
// with an ellipsis in the middle; a character is never cut in two.
QString ElidedInTheMiddle(const QString &text)
{
    if (text.size() <= LongestShownPath)
        return text;
    qsizetype head = LongestShownPath / 2;
    qsizetype tail = text.size() - LongestShownPath / 2;
    if (text[head - 1].isHighSurrogate())
        --head;
    if (text[tail].isLowSurrogate())
        ++tail;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

// Runs of characters with no blank, such as a path, each elided to what a box can show.
QString WithLongRunsElided(const QString &text)
{
    QString elided;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= text.size(); ++k) {
        if (k < text.size() && !text[k].isSpace())
            continue;
        elided += ElidedInTheMiddle(text.mid(start, k - start));
        if (k < text.size())
            elided += text[k];
        start = k + 1;
    }
    return elided;
}

QString ExportFailureText(const QString &path, const QString &reason)
{
    return WrappableText(WithLongRunsElided(QStringLiteral("Could not export the level map to %1: %2.")
                                                .arg(QDir::toNativeSeparators(path), reason)));
}

static bool IsSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

// A separator that ends a path's root ("/", "C:\", the two of "\\server") is no place to wrap:
// the root stays with the first folder's name.
static bool EndsAFolderName(QChar separator, QChar before)
{
    return IsSeparator(separator) && !before.isNull() && !before.isSpace() && before != u':'
        && !IsSeparator(before);
}

QString WrappableText(const QString &text)
{
    QString wrappable;
    wrappable.reserve(text.size() + text.size() / LongestUnbrokenRun + 1);
    int run = 0;
    QChar before;
    for (const QChar character : text) {
        wrappable += character;
        run = character.isSpace() ? 0 : run + 1;
        if (character.isHighSurrogate())
            continue;
        if (EndsAFolderName(character, std::exchange(before, character)) || run >= LongestUnbrokenRun) {
            wrappable += ZeroWidthSpace;
            run = 0;
        }
    }
    return wrappable;
}
