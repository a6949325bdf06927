// The design format shared by the catalogue and the designer's export.
#include "rules/design.h"

// Translates between design text and tile flags, one character per tile. Reading turns a digit
// into a number that TileFromValue interprets, and writing goes through DesignChar. The two
// directions agree except for a lit blocker, which is written as "2" and so comes back dark.
EConvertError::EConvertError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
{
}

int DesignValue(const QString &design, int k)
{
    // Past the end of the design mid gives an empty string, so isEmpty has to be tested before
    // text[0] is read.
    const QString text = design.mid(k, 1);
    if (text.isEmpty() || text[0] < u'0' || text[0] > u'9')
        throw EConvertError(text);
    return text[0].unicode() - u'0';
}

TileFlags TileFromValue(int value)
{
    if (value == 2)
        return {.State = false, .Blocker = true};
    return {.State = value != 0, .Blocker = false};
}

QChar DesignChar(const TileFlags &tile)
{
    if (tile.Blocker)
        return u'2';
    return tile.State ? u'1' : u'0';
}

QString DesignOf(const BoardFlags &board)
{
    QString design;
    design.reserve(TileCount);
    for (const TileFlags &tile : board)
        design += DesignChar(tile);
    return design;
}

std::optional<BoardFlags> ParseDesign(const QString &design)
{
    if (design.size() != TileCount)
        return std::nullopt;
    BoardFlags board;
    for (int k = 0; k < TileCount; ++k) {
        const QChar c = design[k];
        if (c != u'0' && c != u'1' && c != u'2')
            return std::nullopt;
        board[k] = TileFromValue(c.unicode() - u'0');
    }
    return board;
}
