// The shown words that follow a rule of their own: an error's message ends in a full stop.
#include "ui/words/shownwords.h"

#include <QTest>

class TestShownWords : public QObject
{
    Q_OBJECT

private slots:
    void anErrorIsShownEndingInOneFullStop_data();
    void anErrorIsShownEndingInOneFullStop();
};

void TestShownWords::anErrorIsShownEndingInOneFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a word") << "The level file is gone" << "The level file is gone.";
    QTest::newRow("a number") << "No level 51" << "No level 51.";
    QTest::newRow("a full stop already") << "Out of memory." << "Out of memory.";
    QTest::newRow("an exclamation mark") << "Out of memory!" << "Out of memory!";
    QTest::newRow("nothing") << "" << "";
}

// Guards against an error box that ends a sentence twice, or leaves it without its full stop.
void TestShownWords::anErrorIsShownEndingInOneFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorText(message), shown);
}

QTEST_APPLESS_MAIN(TestShownWords)
#include "tst_shownwords.moc"
