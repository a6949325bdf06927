// The level-map file: a board written as one catalogue entry and put on disk safely.
#include "designer/export.h"

#include "board/design.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr char LevelMapHeader[] = "    LevelData[x] = ";
// Each row's opening quote stands directly below the end of the header.
constexpr qsizetype RowIndent = sizeof(LevelMapHeader) - 1;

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

// Writes until every byte is out: a short write is tried again, so a failure gives its reason.
std::optional<QString> WriteAll(QFileDevice &file, const QByteArray &text)
{
    for (qint64 done = 0; done < text.size();) {
        const qint64 written = file.write(text.constData() + done, text.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return std::nullopt;
}

// A device or a pipe can only be written to: replacing it would put a plain file in its place.
std::optional<QString> WriteDirectly(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    return WriteAll(file, text);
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
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::optional<QString> WriteLevelMap(const QString &path, const QByteArray &text)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteDirectly(path, text);
    // Unbuffered, so that every failed write shows here: the last flush, inside commit(), may
    // fail without saying so and still put a short file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const auto failure = WriteAll(file, text)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString ExportFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not export the level map to %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}
