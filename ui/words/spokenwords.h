// What a screen reader hears: the board in words, the tiles, the keys and the names of what the
// game shows. Only words, numbers and commas are spoken, with a full stop or a colon between the
// parts, so no screen reader reads out a symbol; the marks are the language's own, and Japanese
// and Chinese put no space after them.
#pragma once

#include "rules/pressrule.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The whole board: the blockers and the lit tiles, each placed by row in ranges of columns, or by
// column where that takes fewer words: "2 blockers. Row 1: 1, 3. 5 lit. Rows 5 and 7: 6. Row 6:
// 5 to 7." Lines alike are said once. A row lit but for a few dark tiles is "all but 3", a row
// with none dark "all": a blocker is never one of them. A board mostly lit is told by its dark
// tiles instead, the others lit: "68 lit, 6 dark. Row 1: 3, 9. Rows 5 and 7: 6."
QString LitTilesText(const BoardFlags &board);

// The lit tiles and the blockers of one row or one column, counted from 1, as the board's text
// tells them: "Row 6: 5 to 7, blocker 8.", "Row 1: all but 3, blockers 6, 9." or
// "Column 2: none lit."
QString RowText(const BoardFlags &board, int row);
QString ColumnText(const BoardFlags &board, int column);

// The status in words: "Level 3, 8 moves, 3 lives, 32 lit".
QString StatusText(int level, int moves, int lives, int lit);

// What a level start or a restart says: "Level 2, 25 lit, 3 lives".
QString LevelStartText(int level, int lit, int lives);

// The words a screen reader speaks for a tile. Players hear rows and columns counted from 1, the
// top row and the left column first: "Row 3, column 5, lit".
QString TileSpokenText(int index, bool lit, bool blocker);

// How to play by keys, told once, the first time the cursor shows: the goal, the board's keys,
// and the key that reads the instructions.
QString BoardKeysHelp();

// The board's rows and columns as its table describes them, counted from 1: "Row 3", "Column 5".
QString RowHeaderText(int row);
QString ColumnHeaderText(int column);

// The names of the board and of the main window's pictures and panels that have no text of their
// own to speak, as Spoken() says them.
inline constexpr char BoardName[] = QT_TRANSLATE_NOOP("SpokenWords", "Board");
inline constexpr char LevelCompleteName[] = QT_TRANSLATE_NOOP("SpokenWords", "Level complete!");
inline constexpr char BestGameName[] = QT_TRANSLATE_NOOP("SpokenWords", "Today's best game");
inline constexpr char CreditsName[] = QT_TRANSLATE_NOOP("SpokenWords", "Credits");
inline constexpr char InstructionsName[] = QT_TRANSLATE_NOOP("SpokenWords", "Instructions");
inline constexpr char StatusLineName[] = QT_TRANSLATE_NOOP("SpokenWords", "Status line");

// The keys a screen reader names for an action: Space presses a tile, Return or Space follows a
// link.
inline constexpr char SpaceKeyName[] = QT_TRANSLATE_NOOP("SpokenWords", "Space");
inline constexpr char ReturnKeyName[] = QT_TRANSLATE_NOOP("SpokenWords", "Return");

// One of the names above as a screen reader hears it.
QString Spoken(const char *name);

// Parts said one after the other, each a sentence: "dark, 5 tiles changed, 0 lit. Level
// complete!" A part that ends a sentence itself keeps its own mark.
QString SpokenSentences(const QStringList &parts);

// --- What the game tells of its steps and of the cursor ---

// What a press did, said on the pressed tile: "dark, 4 tiles changed, 12 lit".
QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles);
// Today's best game once it covers the board: "Today's best game, Level 2, 1 move, Ada".
QString BestGameSpokenText(int level, int moves, const QString &name);
// A move against the board's edge, with the tile the cursor stays on: "Edge, Row 1, column 6, lit".
QString EdgeText(int index, bool lit, bool blocker);
// What a key that does nothing says: a press on a blocker, Ctrl+R while no level is being played,
// a board key while something covers the board (with what has the keys there), a link followed.
inline constexpr char BlockerPressedText[] = QT_TRANSLATE_NOOP("SpokenWords", "Blocker, it cannot be pressed");
inline constexpr char NothingToRestartText[] = QT_TRANSLATE_NOOP("SpokenWords", "No level to restart");
QString BoardCoveredText(const QString &keysHolder);
inline constexpr char PageOpeningText[] = QT_TRANSLATE_NOOP("SpokenWords", "Opening the web page");
// What a start entry of the menu also says, where its caption is a joke: "Starts at level 21".
QString StartsAtLevelText(int level);
// The window's own keys, read with the instructions: Control N, Control R, Control I, Escape,
// Alt and Tab.
QString GameKeysHelp();

// The instructions as a screen reader reads them, once, in the words the board's speech uses:
// the rule, the example's pictures in order, the levels, the maker and every key.
QString InstructionsSpokenText(const QString &maker);
// What the end of the game says after the credits: how to play again.
QString GameEndSpokenText();

// The example pictures of the instructions, the arrow between them, and the name dialog's field.
inline constexpr char ExampleBeforeName[] =
    QT_TRANSLATE_NOOP("SpokenWords", "Before: a cross of nine tiles, two each way from the middle one, all lit but the "
    "middle tile, which is dark");
inline constexpr char ExampleAfterName[] =
    QT_TRANSLATE_NOOP("SpokenWords", "After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at "
    "the ends are still lit");
inline constexpr char ExampleArrowName[] = QT_TRANSLATE_NOOP("SpokenWords", "becomes");
inline constexpr char NameFieldName[] = QT_TRANSLATE_NOOP("SpokenWords", "Your name");
