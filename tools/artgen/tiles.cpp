// Picks the drawing for each tile set and gives each set its file stem.
#include "tiles.h"

namespace artgen {

// Turns a tile set into its file stem or its drawn face, and sets up the scaled painter that tile
// drawings share; a value that matches no enumerator gives a null string or a null image.
QString TileSetStem(TileSet set)
{
    switch (set) {
    case TileSet::Plasma: return QStringLiteral("plasma");
    case TileSet::Techno: return QStringLiteral("techno");
    case TileSet::Chemical: return QStringLiteral("chemical");
    case TileSet::Smiley: return QStringLiteral("smiley");
    case TileSet::Diamonds: return QStringLiteral("diamonds");
    }
    return {};
}

QImage DrawTile(TileSet set, bool lit, int size)
{
    switch (set) {
    case TileSet::Plasma: return DrawPlasmaTile(lit, size);
    case TileSet::Techno: return DrawTechnoTile(lit, size);
    case TileSet::Chemical: return DrawChemicalTile(lit, size);
    case TileSet::Smiley: return DrawSmileyTile(lit, size);
    case TileSet::Diamonds: return DrawDiamondTile(lit, size);
    }
    return {};
}

void BeginTilePainter(QPainter &painter, QImage &tile)
{
    painter.begin(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without the cast, a 16-pixel tile would divide to 0; with it the factor is a third, and 96
    // pixels give 2.
    painter.scale(tile.width() / double(TileSize), tile.height() / double(TileSize));
}

} // namespace artgen
