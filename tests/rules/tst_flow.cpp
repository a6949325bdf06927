// The game's flow decisions without any window: where a new game starts, how a game compares
// with today's best, the name kept for it, and the passwords.
#include "rules/flow.h"

#include <QTest>

// Checks the game's flow rules by calling them directly with plain values. Each _data function
// fills a table of inputs and expected results, and the test of the same name then runs once per
// row, fetching the columns by name. The names and types given to addColumn must therefore match
// the QFETCH lines. Rows share no state; the test that needs a GameState builds a new one each
// time. Declaring BestOutcome as a meta-type lets the enum itself be a column.
Q_DECLARE_METATYPE(BestOutcome)

class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by the test's name plus _data, so the two must be renamed together;
    // without its table, QFETCH has nothing to fetch.
    void newGameStartsAtTheFirstLevelOfTheBlock_data();
    void newGameStartsAtTheFirstLevelOfTheBlock();
    void gameOverComparesLevelFirstThenMoves_data();
    void gameOverComparesLevelFirstThenMoves();
    void bestNameIsTheFirst19WholeCharacters_data();
    void bestNameIsTheFirst19WholeCharacters();
    void passwordMatchesIgnoringOnlyTheCaseOfAToZ_data();
    void passwordMatchesIgnoringOnlyTheCaseOfAToZ();
    void passwordIsAnnouncedAfterEachTenthLevelBeforeTheLast_data();
    void passwordIsAnnouncedAfterEachTenthLevelBeforeTheLast();
    void passwordUnlocksItsStartAndEveryLowerOne_data();
    void passwordUnlocksItsStartAndEveryLowerOne();
};

// Guards against the block arithmetic (10, 20, 30, 40 belong to the next block) and a new game
// past the last level: at 50 it starts at 41, never at a level without a design.
void TestFlow::newGameStartsAtTheFirstLevelOfTheBlock_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("hasNext");
    // Whole-number current / 10 * 10 + 1 gives 1 for 9, 11 for 10 and 31 for 35. For 50 it would
    // give 51, but the row expects 41, the same start as for 49.
    const int rows[][3] = {{1, 1, true},   {9, 1, true},   {10, 11, true}, {11, 11, true},
                           {19, 11, true}, {20, 21, true}, {35, 31, true}, {40, 41, true},
                           {49, 41, true}, {50, 41, false}};
    // The third entry is stored as an int and must be turned back into a bool, because a streamed
    // value has to have its column's exact type.
    for (const auto &row : rows)
        QTest::addRow("level %d", row[0]) << row[0] << row[1] << bool(row[2]);
}

void TestFlow::newGameStartsAtTheFirstLevelOfTheBlock()
{
    QFETCH(int, current);
    QFETCH(int, start);
    QFETCH(bool, hasNext);
    QCOMPARE(NewGameLevel(current), start);
    QCOMPARE(HasNextLevel(current), hasNext);
}

// Guards against the record being judged by moves before level, or equal games counted as beaten.
void TestFlow::gameOverComparesLevelFirstThenMoves_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("bestLevel");
    QTest::addColumn<int>("bestMoves");
    QTest::addColumn<BestOutcome>("outcome");
    const BestOutcome beaten = BestOutcome::Beaten;
    const BestOutcome equalled = BestOutcome::Equalled;
    const BestOutcome notBeaten = BestOutcome::NotBeaten;
    // A best of level 0 with 0 moves lies below level 1, so the first game wins on level and its 0
    // moves are not compared.
    QTest::newRow("first game of the run") << 1 << 0 << 0 << 0 << beaten;
    QTest::newRow("higher level, more moves") << 13 << 90 << 12 << 40 << beaten;
    QTest::newRow("same level, fewer moves") << 12 << 39 << 12 << 40 << beaten;
    QTest::newRow("same level, same moves") << 12 << 40 << 12 << 40 << equalled;
    QTest::newRow("same level, more moves") << 12 << 41 << 12 << 40 << notBeaten;
    // With the 13 against 12 row this pins the order: 1 move against 40 does not make up for a
    // lower level.
    QTest::newRow("lower level, fewer moves") << 11 << 1 << 12 << 40 << notBeaten;
}

void TestFlow::gameOverComparesLevelFirstThenMoves()
{
    QFETCH(int, level);
    QFETCH(int, moves);
    QFETCH(int, bestLevel);
    QFETCH(int, bestMoves);
    QFETCH(BestOutcome, outcome);
    QCOMPARE(CompareWithBest(level, moves, bestLevel, bestMoves), outcome);
}

// Guards against trimming, a cut inside a surrogate pair, and trouble with odd or huge input.
void TestFlow::bestNameIsTheFirst19WholeCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // This character lies outside the 16-bit range, so it takes two QChars but must count as one
    // character.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString eighteen(18, u'n');
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("blanks around kept") << QStringLiteral(" Ann ") << QStringLiteral(" Ann ");
    QTest::newRow("19 characters whole") << QString(19, u'a') << QString(19, u'a');
    QTest::newRow("25 characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")
                                   << QStringLiteral("ABCDEFGHIJKLMNOPQRS");
    // The result is 19 characters but 20 QChars; a cut after 19 QChars would leave half of the
    // first emoji.
    QTest::newRow("emoji at the cut") << eighteen + emoji + emoji << eighteen + emoji;
    QTest::newRow("emoji only") << emoji.repeated(25) << emoji.repeated(19);
    QTest::newRow("other scripts") << QStringLiteral("Ωμέγα 東京 עברית العربية")
                                   << QStringLiteral("Ωμέγα 東京 עברית العر");
    // QStringLiteral takes its length from the array, so the embedded null stays in the input and
    // the f after it must survive.
    QTest::newRow("control characters as blanks") << QStringLiteral("a\tb\nc\rd\u0001e\u0000f")
                                                  << QStringLiteral("a b c d e f");
    QTest::newRow("delete and C1 controls as blanks") << QStringLiteral("\u007fA\u0085B\u009f")
                                                      << QStringLiteral(" A B ");
    // Unicode classes these two as separators, not control characters, so a check for controls
    // alone would let them through.
    QTest::newRow("line and paragraph breaks as blanks") << QStringLiteral("a\u2028b\u2029c")
                                                         << QStringLiteral("a b c");
    // The tab becomes a blank and fills place 19. Were it dropped instead, the first z would move
    // up into the result.
    QTest::newRow("a control counts in the 19") << eighteen + QStringLiteral("\tzz")
                                                << eighteen + QStringLiteral(" ");
    QTest::newRow("controls only") << QStringLiteral("\t\t") << QStringLiteral("  ");
    // The joiner and the right-to-left mark are format characters; blanking the joiner would split
    // the joined emoji in two.
    QTest::newRow("joiners and direction marks kept")
        << QStringLiteral("\U0001F469\u200D\U0001F4BB \u200Fab") << QStringLiteral("\U0001F469\u200D\U0001F4BB \u200Fab");
    QTest::newRow("lone surrogate counts as one") << QString(QChar(0xD83D)) + QString(20, u'x')
                                                  << QString(QChar(0xD83D)) + QString(18, u'x');
    QTest::newRow("100 000 characters") << QString(100000, u'z') << QString(19, u'z');
}

void TestFlow::bestNameIsTheFirst19WholeCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(BestName(typed), shown);
}

// Guards against a comparison that trims, folds beyond a to z, or accepts another level's word.
void TestFlow::passwordMatchesIgnoringOnlyTheCaseOfAToZ_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("small letters") << 11 << QStringLiteral("marigolds") << true;
    QTest::newRow("capitals") << 21 << QStringLiteral("WATERFALLS") << true;
    QTest::newRow("mixed case") << 31 << QStringLiteral("pEbBlE") << true;
    QTest::newRow("mixed case, last start") << 41 << QStringLiteral("SnowFlake") << true;
    QTest::newRow("blank before") << 11 << QStringLiteral(" marigolds") << false;
    QTest::newRow("blank after") << 11 << QStringLiteral("marigolds ") << false;
    QTest::newRow("blanks only") << 11 << QStringLiteral("         ") << false;
    QTest::newRow("empty") << 11 << QString() << false;
    QTest::newRow("one letter short") << 31 << QStringLiteral("pebbl") << false;
    QTest::newRow("another start's password") << 11 << QStringLiteral("snowflake") << false;
    QTest::newRow("dotless i is not i") << 11 << QStringLiteral("marıgolds") << false;
    // Long s uppercases to S, and the Kelvin sign below lowercases to k, so neither direction of
    // Unicode case mapping may be used.
    QTest::newRow("long s is not s") << 11 << QStringLiteral("marigold\u017F") << false;
    QTest::newRow("long s is not S") << 11 << QStringLiteral("MARIGOLD\u017F") << false;
    QTest::newRow("Kelvin sign is not k") << 41 << QStringLiteral("snowfla\u212Ae") << false;
    QTest::newRow("full-width letters") << 31 << QStringLiteral("ＰＥＢＢＬＥ") << false;
    QTest::newRow("control character") << 31 << QStringLiteral("pebble\n") << false;
    // The 120,000 characters begin with the right word, so a comparison of the beginning alone
    // would accept them.
    QTest::newRow("password repeated") << 31 << QStringLiteral("pebble").repeated(20000) << false;
}

void TestFlow::passwordMatchesIgnoringOnlyTheCaseOfAToZ()
{
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QCOMPARE(PasswordMatches(PasswordFor(level), typed), matches);
}

// Guards against an announcement after the wrong level, or a password shown in small letters.
void TestFlow::passwordIsAnnouncedAfterEachTenthLevelBeforeTheLast_data()
{
    QTest::addColumn<int>("solved");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("password");
    QTest::newRow("10") << 10 << 11 << QStringLiteral("MARIGOLDS");
    QTest::newRow("20") << 20 << 21 << QStringLiteral("WATERFALLS");
    QTest::newRow("30") << 30 << 31 << QStringLiteral("PEBBLE");
    QTest::newRow("40") << 40 << 41 << QStringLiteral("SNOWFLAKE");
    // A start of 0 means that no password is announced.
    QTest::newRow("9") << 9 << 0 << QString();
    QTest::newRow("11") << 11 << 0 << QString();
    // 50 ends a block of ten as 40 does, but no further start follows it.
    QTest::newRow("50") << 50 << 0 << QString();
}

void TestFlow::passwordIsAnnouncedAfterEachTenthLevelBeforeTheLast()
{
    QFETCH(int, solved);
    QFETCH(int, start);
    QFETCH(QString, password);
    // An empty result becomes 0, which is no level's start, so one comparison covers both kinds of
    // row.
    QCOMPARE(AnnouncedStart(solved).value_or(0), start);
    // Rows without a start have no password to compare, so AnnouncedPassword is not called with 0.
    if (start)
        QCOMPARE(AnnouncedPassword(start), password);
}

// Guards against a password that unlocks only its own start, or a higher one.
void TestFlow::passwordUnlocksItsStartAndEveryLowerOne_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("open");
    QTest::newRow("11") << 11 << QList<int>{1, 11};
    QTest::newRow("21") << 21 << QList<int>{1, 11, 21};
    QTest::newRow("31") << 31 << QList<int>{1, 11, 21, 31};
    QTest::newRow("41") << 41 << QList<int>{1, 11, 21, 31, 41};
}

void TestFlow::passwordUnlocksItsStartAndEveryLowerOne()
{
    QFETCH(int, level);
    QFETCH(QList<int>, open);
    GameState state;
    UnlockUpTo(state, level);
    QList<int> unlocked;
    // All five starts are asked in rising order, so a start opened too high appears as an extra
    // entry, and the list order matches the table.
    for (int start : {1, 11, 21, 31, 41})
        if (IsUnlocked(state, start))
            unlocked << start;
    QCOMPARE(unlocked, open);
}

// The generated main creates no application object, so the rules tested here must work without
// one. The moc output has to be included below because the Q_OBJECT class is defined in this
// source file.
QTEST_APPLESS_MAIN(TestFlow)
#include "tst_flow.moc"
