// Every window of the game in every language, at the designed size and zoomed out: each text shows
// whole, none lies over another or under a picture, the banners are drawn in the language, and in
// the pseudo-language, whose every text is longer than English and bracketed, no word stays
// English.
#include "support/fit.h"
#include "support/play.h"

#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/form2.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/settings.h"
#include "ui/platform/translators.h"
#include "ui/widgets/menustyle.h"
#include "ui/words/shownwords.h"

#include <QMessageBox>

namespace {

// The zoom of the smallest screen the game is played on: 640 x 480.
constexpr qreal SmallScreenZoom = 456.0 / 591;

constexpr TLanguage Languages[] = {
    TLanguage::English, TLanguage::German,  TLanguage::French,   TLanguage::Spanish,
    TLanguage::Italian, TLanguage::BrazilianPortuguese, TLanguage::Dutch, TLanguage::Polish,
    TLanguage::Russian, TLanguage::Japanese, TLanguage::SimplifiedChinese, TLanguage::Pseudo};

// What the walk through the game found, each finding under the moment it was seen at.
class TFindings
{
public:
    explicit TFindings(TLanguage language)
        : FPseudo(language == TLanguage::Pseudo)
        , FTranslated(language != TLanguage::English && language != TLanguage::Pseudo)
    {
    }

    void Look(const QString &moment, QWidget *window)
    {
        QStringList faults = fit::WindowFaults(window);
        if (FPseudo)
            faults << fit::EnglishLeft(window, Kept());
        if (auto *box = qobject_cast<QMessageBox *>(window); box && FTranslated)
            for (QAbstractButton *button : box->buttons())
                if (button->text() == QLatin1String("&Yes"))
                    faults << QStringLiteral("Qt's button \"%1\" is English").arg(button->text());
        if (FPseudo || FTranslated)
            faults << EnglishBanners(window);
        for (const QString &fault : faults)
            FFaults << moment + QStringLiteral(": ") + fault;
    }

    void LookAtMenus(const QMenu *menu, const QRect &screen)
    {
        QStringList faults = fit::MenusTooWide(menu, screen);
        if (FPseudo)
            faults << fit::EnglishInMenu(menu, Kept());
        for (const QString &fault : faults)
            FFaults << QStringLiteral("the menus: ") + fault;
    }

    QString Report() const { return FFaults.join(u'\n'); }
    bool Clean() const { return FFaults.isEmpty(); }

private:
    // The banners whose words are drawn into their pictures, and the English pictures, at both
    // densities, that a translated game never shows.
    static QStringList EnglishBanners(const QWidget *window)
    {
        const std::pair<const char *, const char *> banners[] = {
            {"ImgLevelComplete", "level_complete"}, {"Image12", "congratulations"}, {"Image13", "game_complete"}};
        QStringList faults;
        for (const auto &[control, art] : banners) {
            const auto *banner = window->findChild<const TImage *>(QLatin1String(control));
            if (!banner || !banner->isVisibleTo(window))
                continue;
            const QImage shown = banner->Picture().toImage().convertToFormat(QImage::Format_RGB32);
            for (const QString &english : {QStringLiteral(":/ui/art/%1.bmp"), QStringLiteral(":/ui/art/2x/%1.png")})
                if (shown == QImage(english.arg(QLatin1String(art))).convertToFormat(QImage::Format_RGB32))
                    faults << QStringLiteral("%1 shows the English banner").arg(QLatin1String(control));
        }
        return faults;
    }

    // The names that every language writes as they are: the game's, its maker's and its people's,
    // and the web address.
    static QStringList Kept()
    {
        // The longest first, so that a name inside another (the maker's in the address) goes with it.
        QStringList kept = {QString::fromUtf16(ApplicationTitle), MakerName(), WebAddress(), AuthorName(), TesterName()};
        std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return kept;
    }

    bool FPseudo;
    bool FTranslated;
    QStringList FFaults;
};

} // namespace

class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyWindowShowsItsWordsWhole_data();
    void everyWindowShowsItsWordsWhole();
    void todaysBestNameShowsWholeInItsPlace_data();
    void todaysBestNameShowsWholeInItsPlace();
};

void TestFit::cleanup()
{
    SetDesktopZoom(1.0);
    UseFontsFor(TLanguage::English);
    UseArtFor(TLanguage::English);
}

void TestFit::everyWindowShowsItsWordsWhole_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<qreal>("zoom");
    for (TLanguage language : Languages) {
        const QString name = CatalogueName(language).isEmpty() ? QStringLiteral("en") : CatalogueName(language);
        QTest::newRow(qPrintable(name)) << language << 1.0;
        QTest::newRow(qPrintable(name + QStringLiteral(" zoomed out"))) << language << SmallScreenZoom;
    }
}

// Guards against a translation longer than the place the window has for it (a caption cut off, a
// line of the instructions pushed out of sight, a label run into its neighbour), against a font
// whose lines are taller than the Latin ones, and against a text the catalogues never reach.
// The walk goes where a player goes: the board, the instructions, a solved level, the password's
// announcement, the questions, the password and name dialogs, a lost game and today's best, the
// credits and the About box.
void TestFit::everyWindowShowsItsWordsWhole()
{
    QFETCH(TLanguage, language);
    QFETCH(qreal, zoom);
    SetDesktopZoom(zoom);
    UseFontsFor(language);
    UseArtFor(language);
    const TTranslators translators(language);
    TFindings findings(language);
    GameWindows windows;
    ModalAnswerer answerer;
    answerer.Look = [&](QWidget *box) { findings.Look(QStringLiteral("the box \"%1\"").arg(box->windowTitle()), box); };
    TForm1 &form = windows.Form;

    PressTile(form, 0);
    findings.Look(QStringLiteral("the board"), &form);
    findings.LookAtMenus(form.MainMenu1, form.screen()->availableGeometry());

    PressCtrl(form, Qt::Key_I);
    QVERIFY(form.Panel4->isVisible());
    findings.Look(QStringLiteral("the instructions"), &form);
    QTest::mouseClick(form.Button2, Qt::LeftButton);

    SolveOnTheTiles(form);
    findings.Look(QStringLiteral("a solved level"), &form);

    // The tenth level announces its password; a new game is asked about, and so is a new start,
    // which asks for that start's password.
    GoToLevel(form, 10);
    SolveOnTheTiles(form);
    answerer.Queue(Answer::No());
    PressCtrl(form, Qt::Key_N);
    answerer.Queue(Answer::Yes());
    answerer.Queue(Answer::Close());
    form.WhostheWimp1->trigger();
    QTRY_COMPARE(answerer.Shown.size(), 4);

    GoToLevel(form, 1);
    LoseToTodaysBest(form, answerer);
    findings.Look(QStringLiteral("today's best game"), &form);

    ReachTheCredits(form);
    findings.Look(QStringLiteral("the credits"), &form);

    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    findings.Look(QStringLiteral("the About box"), AboutBox);
    // With no browser to open the maker's page (the offscreen desktop has none), a box gives its
    // address.
    const qsizetype told = answerer.Shown.size();
    QTest::mouseClick(AboutBox->Label1, Qt::LeftButton);
    QTRY_COMPARE(answerer.Shown.size(), told + 1);
    QCOMPARE(answerer.Shown.last(), NoBrowserText(WebPage()));
    AboutBox->hide();

    // Each finding on a line of its own: a failure message is cut short at a thousand letters.
    if (!findings.Clean())
        qWarning("%s", qPrintable(findings.Report()));
    QVERIFY2(findings.Clean(), "the findings are listed above");
}

void TestFit::todaysBestNameShowsWholeInItsPlace_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asTheFigures");
    // The longest names a player can give: 19 letters of the widest kinds there are.
    const std::pair<const char *, QString> names[] = {
        {"19 Latin letters", QString(BestNameLength, u'W')},
        {"19 full-width letters", QString(BestNameLength, QChar(0xFF37))},
        {"19 Chinese characters", QStringLiteral("測試").repeated(BestNameLength).left(BestNameLength)},
    };
    for (TLanguage language : Languages) {
        const QString code = CatalogueName(language).isEmpty() ? QStringLiteral("en") : CatalogueName(language);
        // The Japanese and the Chinese game draw the figures in a face of their script, whose
        // Latin letters are too wide for nineteen of them to fit unnarrowed.
        const bool designedFaces = language != TLanguage::Japanese && language != TLanguage::SimplifiedChinese;
        for (const qreal zoom : {1.0, SmallScreenZoom})
            for (const auto &[kind, name] : names)
                QTest::newRow(qPrintable(QStringLiteral("%1%2, %3")
                                             .arg(code, zoom == 1.0 ? QString() : QStringLiteral(" zoomed out"),
                                                  QLatin1String(kind))))
                    << language << zoom << name << (designedFaces && name.front() == u'W');
    }
}

// Guards against a name of wide letters, the longest the game keeps, running past the panel's
// edge and cut off there, and against a name that fits being drawn smaller or narrower than the
// figures beside it. The name goes in through the name dialog after a game that beats today's
// best.
void TestFit::todaysBestNameShowsWholeInItsPlace()
{
    QFETCH(TLanguage, language);
    QFETCH(qreal, zoom);
    QFETCH(QString, name);
    QFETCH(bool, asTheFigures);
    SetDesktopZoom(zoom);
    UseFontsFor(language);
    const TTranslators translators(language);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(name));
    GoToLevel(form, 1);
    LoseToTodaysBest(form, answerer);
    QCOMPARE(answerer.Shown.size(), 2);
    QCOMPARE(form.lbName->text(), name);

    QStringList faults = fit::OutOfPlace(form.Panel2);
    for (const QString &fault : fit::CutTexts(&form))
        if (fault.startsWith(QLatin1String("lbName ")))
            faults << fault;
    const QRect inside = form.Panel2->contentsRect();
    if (form.lbName->geometry().right() > inside.right())
        faults << QStringLiteral("lbName reaches past the panel's inner edge at %1").arg(inside.right());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    if (asTheFigures)
        QVERIFY2(form.lbName->font() == form.lbMoves->font(),
                 qPrintable(QStringLiteral("the name is drawn in %1, the figures in %2")
                                .arg(form.lbName->font().toString(), form.lbMoves->font().toString())));
}

// The real application object and the game's own style, as the program has them.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    QApplication::setStyle(new TMenuStyle);
    TestFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"
