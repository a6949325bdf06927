// The window in each of the player's languages: every menu's Alt letters stay its own, and the
// banner over a solved level is in the player's words.
#include "support/play.h"

#include "ui/platform/artwork.h"
#include "ui/platform/translators.h"
#include "ui/words/shownwords.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QScopeGuard>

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

// How many of the picture's shown pixels (all but its see-through colour, read from its
// bottom-left corner) the screenshot does not show at `origin`.
int PixelsNotShown(const QImage &screenshot, const QImage &picture, QPoint origin)
{
    const QImage shown = screenshot.convertToFormat(QImage::Format_RGB32);
    const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = drawn.pixel(0, drawn.height() - 1);
    int missing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != clear && shown.pixel(origin + QPoint(x, y)) != drawn.pixel(x, y))
                ++missing;
    return missing;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void menuLettersAreTheirMenusOwn_data();
    void menuLettersAreTheirMenusOwn();
    void solvedLevelShowsTheBannerInThePlayersLanguage();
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

// Guards against a German game that shows the English banner over a solved level.
void TestLanguages::solvedLevelShowsTheBannerInThePlayersLanguage()
{
    const TTranslators translators(TLanguage::German);
    UseArtFor(TLanguage::German);
    const auto backToEnglish = qScopeGuard([] { UseArtFor(TLanguage::English); });
    const QImage german(QStringLiteral(":/ui/art/de/level_complete.bmp"));
    QVERIFY(!german.isNull());
    QVERIFY(german != QImage(QStringLiteral(":/ui/art/level_complete.bmp")));
    GameWindows windows;
    TForm1 &form = windows.Form;
    SolveOnTheTiles(form);
    QVERIFY(form.ImgLevelComplete->isVisible());
    const QPoint origin = form.ImgLevelComplete->mapTo(&form, QPoint(0, 0));
    QCOMPARE(PixelsNotShown(form.grab().toImage(), german, origin), 0);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
