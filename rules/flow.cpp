// The game's flow decisions as plain functions.
#include "rules/flow.h"

#include "rules/levels.h"

#include <array>

namespace {

// Decides where games start, how they compare, and which names and passwords count, keeping no
// state of its own. The password lookups all walk one table that ties a start level to its text
// and, by member pointer, to its flag in GameState, so they can't disagree about which levels have
// a password. Only UnlockUpTo writes, and only to the state it is given.
struct StartPassword
{
    int Level;
    const char16_t *Password;
    bool GameState::*Unlocked;
};

// Lowest start first.
constexpr std::array<StartPassword, 4> Passwords{{
    {11, u"marigolds", &GameState::Unlocked11},
    {21, u"waterfalls", &GameState::Unlocked21},
    {31, u"pebble", &GameState::Unlocked31},
    {41, u"snowflake", &GameState::Unlocked41},
}};

// Only a to z change: accented letters, digits and blanks stay as they are.
QString UpperAtoZ(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return result;
}

// Control characters have no face, and a tab or a line break would move what follows it.
QChar Drawable(QChar c)
{
    // The two separators are tested by name because their Unicode category is not Other_Control.
    const bool faceless = c.category() == QChar::Other_Control || c == QChar::LineSeparator
                          || c == QChar::ParagraphSeparator;
    return faceless ? QChar(u' ') : c;
}

} // namespace

int NewGameLevel(int currentLevel)
{
    // Integer division makes this (50 - 1) / 10 * 10 + 1 = 41.
    constexpr int lastBlockStart = (PlayableLevels - 1) / LevelsPerBlock * LevelsPerBlock + 1;
    // Level 9 gives 0 * 10 + 1 = 1 and level 10 gives 11; level 50 gives 51, which the cap brings
    // back to 41.
    const int start = (currentLevel / LevelsPerBlock) * LevelsPerBlock + 1;
    return start > lastBlockStart ? lastBlockStart : start;
}

bool HasNextLevel(int currentLevel)
{
    return currentLevel < PlayableLevels;
}

BestOutcome CompareWithBest(int level, int moves, int bestLevel, int bestMoves)
{
    // Moves matter only at equal levels: level 12 in 90 moves beats level 11 in 40.
    if (level > bestLevel || (level == bestLevel && moves < bestMoves))
        return BestOutcome::Beaten;
    if (level == bestLevel && moves == bestMoves)
        return BestOutcome::Equalled;
    return BestOutcome::NotBeaten;
}

QString BestName(const QString &typed)
{
    qsizetype end = 0;
    for (int taken = 0; taken < BestNameLength && end < typed.size(); ++taken) {
        // A surrogate pair takes two units but one of the 19 places. An unpaired surrogate counts
        // as one, and the size check keeps end + 1 inside the text.
        const bool pair = typed[end].isHighSurrogate() && end + 1 < typed.size()
                          && typed[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    QString name = typed.left(end);
    for (QChar &c : name)
        c = Drawable(c);
    return name;
}

bool IsPasswordLevel(int startLevel)
{
    for (const StartPassword &entry : Passwords)
        if (entry.Level == startLevel)
            return true;
    return false;
}

QString PasswordFor(int startLevel)
{
    for (const StartPassword &entry : Passwords)
        if (entry.Level == startLevel)
            return QString::fromUtf16(entry.Password);
    return {};
}

bool PasswordMatches(const QString &stored, const QString &typed)
{
    return UpperAtoZ(stored) == UpperAtoZ(typed);
}

bool IsUnlocked(const GameState &state, int startLevel)
{
    for (const StartPassword &entry : Passwords)
        if (entry.Level == startLevel)
            return state.*entry.Unlocked;
    // A level without an entry needs no password, so 12 is as open as 1.
    return true;
}

void UnlockUpTo(GameState &state, int startLevel)
{
    for (const StartPassword &entry : Passwords)
        if (entry.Level <= startLevel)
            state.*entry.Unlocked = true;
}

std::optional<int> AnnouncedStart(int levelSolved)
{
    const int next = levelSolved + 1;
    // Level 50 passes the test for a multiple of ten, but 51 is not in the table, so nothing is
    // announced.
    if (levelSolved % LevelsPerBlock != 0 || !IsPasswordLevel(next))
        return std::nullopt;
    return next;
}

QString AnnouncedPassword(int startLevel)
{
    return UpperAtoZ(PasswordFor(startLevel));
}
