// The faces asked for in each language: Japanese and Chinese each get faces that have their own
// characters, the Latin languages keep the faces they were designed in.
#include "ui/platform/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void eachScriptAsksForItsOwnFaces_data();
    void eachScriptAsksForItsOwnFaces();
    void windowsDrawsEachLetterAsItself_data();
    void windowsDrawsEachLetterAsItself();
};

void TestFonts::eachScriptAsksForItsOwnFaces_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<QString>("face");      // a face of the script that must be asked for
    QTest::addColumn<QString>("otherFace"); // one of the other script's, which must not
    QTest::newRow("ja") << TLanguage::Japanese << "Noto Sans CJK JP" << "Noto Sans CJK SC";
    QTest::newRow("zh_CN") << TLanguage::SimplifiedChinese << "Noto Sans CJK SC" << "Noto Sans CJK JP";
    QTest::newRow("de") << TLanguage::German << QString() << "Noto Sans CJK JP";
    QTest::newRow("en") << TLanguage::English << QString() << "Noto Sans CJK SC";
}

// Guards against Japanese drawn in Chinese forms of the characters they share (or the reverse),
// and against a Latin language whose text a CJK face takes over.
void TestFonts::eachScriptAsksForItsOwnFaces()
{
    QFETCH(TLanguage, language);
    QFETCH(QString, face);
    QFETCH(QString, otherFace);
    UseFontsFor(language);
    for (const QFont &font : {SansFont(), MonoFont(13)}) {
        const QStringList families = font.families();
        QCOMPARE(families.first(), font.family());
        QVERIFY2(face.isEmpty() || families.contains(face), qPrintable(families.join(u',')));
        QVERIFY2(!families.contains(otherFace), qPrintable(families.join(u',')));
    }
    UseFontsFor(TLanguage::English);
}

void TestFonts::windowsDrawsEachLetterAsItself_data()
{
    QTest::addColumn<QFont>("font");
    DrawTheDesktopsFontsAsTheGames();
    QTest::newRow("the game's text") << SansFont();
    QTest::newRow("a menu") << QApplication::font("QMenu");
    QTest::newRow("a message box") << QApplication::font("QMessageBox");
    QTest::newRow("a button") << QApplication::font("QPushButton");
}

// Guards against a word that loses a letter on Windows, where a face's fi ligature can come out
// as an f alone: in a face that has the ligature, each letter of "Grafik" is a glyph of its own,
// in the game's own text and in the desktop's fonts alike.
void TestFonts::windowsDrawsEachLetterAsItself()
{
#ifndef Q_OS_WIN
    QSKIP("Only Windows draws the game's text letter by letter; elsewhere a ligature keeps its letters");
#endif
    QFETCH(QFont, font);
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    const QString word = QStringLiteral("Grafik");
    QTextLayout layout(word, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    QCOMPARE(glyphs, word.size());
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
