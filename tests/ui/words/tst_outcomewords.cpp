// The words the game's outcomes are shown in: the game over, the passwords, today's best name.
#include "rules/flow.h"
#include "ui/words/shownwords.h"

#include <QTest>

Q_DECLARE_METATYPE(BestOutcome)

class TestOutcomeWords : public QObject
{
    Q_OBJECT

private slots:
    void gameOverMessageTellsTheOutcome_data();
    void gameOverMessageTellsTheOutcome();
    void passwordAnnouncementNamesTheLevelAndThePassword_data();
    void passwordAnnouncementNamesTheLevelAndThePassword();
    void bestNameIsUnknownForNothingTyped();
};

// Guards against an outcome told with another's message; the last one's typo is the game's own.
void TestOutcomeWords::gameOverMessageTellsTheOutcome_data()
{
    QTest::addColumn<BestOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("beaten") << BestOutcome::Beaten
                            << QStringLiteral("Game Over! - You beat today's highest score!");
    QTest::newRow("equalled")
        << BestOutcome::Equalled
        << QStringLiteral("Game Over! - You equalled today's highest score, please try again.");
    QTest::newRow("not beaten") << BestOutcome::NotBeaten
                                << QStringLiteral("Game Over! - You didn't beat today's hightest score.");
}

void TestOutcomeWords::gameOverMessageTellsTheOutcome()
{
    QFETCH(BestOutcome, outcome);
    QFETCH(QString, message);
    QCOMPARE(GameOverMessage(outcome), message);
}

// Guards against a password announced for the wrong level or in small letters.
void TestOutcomeWords::passwordAnnouncementNamesTheLevelAndThePassword_data()
{
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("10") << 10 << QStringLiteral("Password for level 11 is: MARIGOLDS");
    QTest::newRow("20") << 20 << QStringLiteral("Password for level 21 is: WATERFALLS");
    QTest::newRow("30") << 30 << QStringLiteral("Password for level 31 is: PEBBLE");
    QTest::newRow("40") << 40 << QStringLiteral("Password for level 41 is: SNOWFLAKE");
}

void TestOutcomeWords::passwordAnnouncementNamesTheLevelAndThePassword()
{
    QFETCH(int, solved);
    QFETCH(QString, announcement);
    const std::optional<int> start = AnnouncedStart(solved);
    QVERIFY(start);
    QCOMPARE(PasswordAnnouncement(*start, AnnouncedPassword(*start)), announcement);
}

// Guards against an empty name on the panel: nothing typed shows as "Unknown", blanks as typed.
void TestOutcomeWords::bestNameIsUnknownForNothingTyped()
{
    QCOMPARE(BestPlayerName(BestName(QString())), QStringLiteral("Unknown"));
    QCOMPARE(BestPlayerName(BestName(QStringLiteral("   "))), QStringLiteral("   "));
    QCOMPARE(BestPlayerName(BestName(QStringLiteral("Ada"))), QStringLiteral("Ada"));
}

QTEST_APPLESS_MAIN(TestOutcomeWords)
#include "tst_outcomewords.moc"
