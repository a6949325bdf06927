// The board's tile faces: five sets of lit and background faces, and the common blocker.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include "artkit.h"

namespace artgen {

enum class TileSet
{
    Plasma,
    Techno,
    Chemical,
    Smiley,
    Diamonds
};
constexpr TileSet AllTileSets[] = {TileSet::Plasma, TileSet::Techno, TileSet::Chemical, TileSet::Smiley,
                                   TileSet::Diamonds};

// Below this size a face leaves out its finest details, which would only blur.
constexpr int DetailedTileSize = TileSize / 2;

// The grout between tiles is one pixel of the 48-pixel tile, however many pixels that takes.
constexpr int GroutWidth(int size)
{
    return size > TileSize ? size / TileSize : 1;
}

// The set's file stem: "plasma" gives plasma_lit.bmp, plasma_back.bmp and glyph_plasma.bmp.
QString TileSetStem(TileSet set);

// A face of the set at any size; the drawing is laid out on a 48-pixel grid and scaled.
QImage DrawTile(TileSet set, bool lit, int size = TileSize);
QImage DrawBlocker(int size = TileSize);

QImage DrawPlasmaTile(bool lit, int size);
QImage DrawTechnoTile(bool lit, int size);
QImage DrawChemicalTile(bool lit, int size);
QImage DrawSmileyTile(bool lit, int size);
QImage DrawDiamondTile(bool lit, int size);

// A painter on a tile canvas with antialiasing on and its coordinates in 48ths of the tile.
void BeginTilePainter(QPainter &painter, QImage &tile);

} // namespace artgen
