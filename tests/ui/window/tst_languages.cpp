// The window in each of the player's languages: every menu's Alt letters stay its own.
#include "support/play.h"

#include "ui/platform/translators.h"
#include "ui/words/shownwords.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

// The menus' captions whose Alt letters another caption of the same menu also has.
QStringList LettersTaken(const QList<QAction *> &actions)
{
    QStringList faults;
    QMap<QKeySequence, QString> taken;
    for (QAction *action : actions) {
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (!letter.isEmpty() && action->isVisible()) {
            if (taken.contains(letter))
                faults << QStringLiteral("%1 and %2").arg(taken[letter], action->text());
            taken[letter] = action->text();
        }
        if (QMenu *menu = action->menu())
            faults << LettersTaken(menu->actions());
    }
    return faults;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void menuLettersAreTheirMenusOwn_data();
    void menuLettersAreTheirMenusOwn();
};

void TestLanguages::menuLettersAreTheirMenusOwn_data()
{
    QTest::addColumn<TLanguage>("language");
    for (TLanguage language :
         {TLanguage::English, TLanguage::German, TLanguage::French, TLanguage::Spanish,
          TLanguage::Italian, TLanguage::BrazilianPortuguese, TLanguage::Dutch, TLanguage::Polish,
          TLanguage::Russian, TLanguage::Japanese, TLanguage::SimplifiedChinese, TLanguage::Pseudo})
        QTest::newRow(qPrintable(CatalogueName(language).isEmpty() ? QStringLiteral("en")
                                                                   : CatalogueName(language)))
            << language;
}

// Guards against two entries of one menu answering the same Alt letter, where the keys then
// reach only the first.
void TestLanguages::menuLettersAreTheirMenusOwn()
{
    QFETCH(TLanguage, language);
    const TTranslators translators(language);
    GameWindows windows;
    const QList<QAction *> menus = windows.Form.MainMenu1->actions();
    QVERIFY(!menus.isEmpty());
    // The window is in the language: its first menu is not called as in English, but in English.
    QCOMPARE(menus.first()->text() == QString::fromUtf8(GameMenuCaption),
             language == TLanguage::English);
    const QStringList faults = LettersTaken(menus);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
