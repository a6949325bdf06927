// The level-map text: a board written as one catalogue entry, the folder it is offered in, and
// the words for a failed export.
#include "designer/export.h"

#include "rules/design.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr char LevelMapHeader[] = "    LevelData[x] = ";
// Each row's opening quote stands directly below the end of the header.
constexpr qsizetype RowIndent = sizeof(LevelMapHeader) - 1;

// A path has no spaces to wrap at, and a file's name may be longer than a line.
constexpr int LongestUnbrokenRun = 24;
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
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ExportFailureText(const QString &path, const QString &reason)
{
    return WrappableText(QStringLiteral("Could not export the level map to %1: %2.")
                             .arg(QDir::toNativeSeparators(path), reason));
}

QString WrappableText(const QString &text)
{
    QString wrappable;
    wrappable.reserve(text.size() + text.size() / LongestUnbrokenRun + 1);
    int run = 0;
    for (const QChar character : text) {
        wrappable += character;
        run = character.isSpace() ? 0 : run + 1;
        if (character.isHighSurrogate())
            continue;
        if (character == u'/' || character == u'\\' || run >= LongestUnbrokenRun) {
            wrappable += ZeroWidthSpace;
            run = 0;
        }
    }
    return wrappable;
}
