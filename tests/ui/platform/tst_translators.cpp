// The catalogues installed for the player's language: Qt's words in a message box come out in it.
#include "ui/platform/translators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

Q_DECLARE_METATYPE(TLanguage)

namespace {

// The variables the player's language is read from, with what they held before the test.
const char *const LocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The Yes and No buttons of a message box, as the player reads them.
QStringList YesAndNo()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tessaro"), QStringLiteral("Restart?"),
                    QMessageBox::Yes | QMessageBox::No);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
}

} // namespace

class TestTranslators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eachLanguageShowsQtsButtonsInIt_data();
    void eachLanguageShowsQtsButtonsInIt();
    void theDesktopsLanguageChoosesQtsCatalogue_data();
    void theDesktopsLanguageChoosesQtsCatalogue();

private:
    QList<std::optional<QByteArray>> FVariables;
};

void TestTranslators::initTestCase()
{
    for (const char *name : LocaleVariables)
        FVariables << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}

void TestTranslators::cleanup()
{
    for (qsizetype at = 0; at < FVariables.size(); ++at) {
        if (FVariables[at])
            qputenv(LocaleVariables[at], *FVariables[at]);
        else
            qunsetenv(LocaleVariables[at]);
    }
}

void TestTranslators::eachLanguageShowsQtsButtonsInIt_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("German") << TLanguage::German << QStringList{"&Ja", "&Nein"};
    QTest::newRow("English after German") << TLanguage::English << QStringList{"&Yes", "&No"};
    QTest::newRow("French") << TLanguage::French << QStringList{"&Oui", "&Non"};
    QTest::newRow("Spanish") << TLanguage::Spanish << QStringList{"&Sí", "&No"};
    QTest::newRow("Italian") << TLanguage::Italian << QStringList{"&Sì", "&No"};
    QTest::newRow("Brazilian Portuguese") << TLanguage::BrazilianPortuguese << QStringList{"&Sim", "&Não"};
    QTest::newRow("Dutch") << TLanguage::Dutch << QStringList{"&Ja", "&Nee"};
    QTest::newRow("Polish") << TLanguage::Polish << QStringList{"&Tak", "&Nie"};
    QTest::newRow("Russian") << TLanguage::Russian << QStringList{"&Да", "&Нет"};
    QTest::newRow("Japanese") << TLanguage::Japanese << QStringList{"はい(&Y)", "いいえ(&N)"};
    QTest::newRow("Simplified Chinese") << TLanguage::SimplifiedChinese << QStringList{"是(&Y)", "否(&N)"};
}

// Guards against a language whose Qt catalogue the program does not carry or cannot find, and
// against a catalogue left installed after its language went (the English row follows German).
void TestTranslators::eachLanguageShowsQtsButtonsInIt()
{
    QFETCH(TLanguage, language);
    QFETCH(QStringList, buttons);
    TTranslators translators(language);
    QCOMPARE(YesAndNo(), buttons);
}

void TestTranslators::theDesktopsLanguageChoosesQtsCatalogue_data()
{
    QTest::addColumn<QByteArray>("LANGUAGE");
    QTest::addColumn<QByteArray>("LANG");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("a German desktop") << QByteArray() << QByteArray("de_DE.UTF-8")
                                      << QStringList{"&Ja", "&Nein"};
    QTest::newRow("an Austrian desktop") << QByteArray() << QByteArray("de_AT.UTF-8")
                                         << QStringList{"&Ja", "&Nein"};
    QTest::newRow("a Finnish desktop") << QByteArray() << QByteArray("fi_FI.UTF-8")
                                       << QStringList{"&Yes", "&No"};
    QTest::newRow("Japanese first on a German desktop") << QByteArray("ja:de") << QByteArray("de_DE.UTF-8")
                                                        << QStringList{"はい(&Y)", "いいえ(&N)"};
    QTest::newRow("German in the C locale") << QByteArray("de") << QByteArray("C")
                                            << QStringList{"&Yes", "&No"};
}

// Guards against start-up reading the wrong variables, or installing a catalogue for a language
// the game is not shown in.
void TestTranslators::theDesktopsLanguageChoosesQtsCatalogue()
{
#ifdef Q_OS_WIN
    QSKIP("Windows gives its display languages through its own settings, not the environment");
#endif
    QFETCH(QByteArray, LANGUAGE);
    QFETCH(QByteArray, LANG);
    QFETCH(QStringList, buttons);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANGUAGE", LANGUAGE);
    qputenv("LANG", LANG);
    TTranslators translators(PlayersLanguage());
    QCOMPARE(YesAndNo(), buttons);
}

QTEST_MAIN(TestTranslators)
#include "tst_translators.moc"
