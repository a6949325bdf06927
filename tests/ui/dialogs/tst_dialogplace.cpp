// Where a dialog goes over the main window, worked out without any window.
#include "ui/dialogs/dialogplace.h"

#include <QTest>

class TestDialogPlace : public QObject
{
    Q_OBJECT

private slots:
    void dialogGoesFiftyPixelsUpAndLeftOfTheCentre_data();
    void dialogGoesFiftyPixelsUpAndLeftOfTheCentre();
};

// Guards against rounding down instead of toward zero when the dialog is wider than the window.
void TestDialogPlace::dialogGoesFiftyPixelsUpAndLeftOfTheCentre_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("password dialog") << QRect(100, 80, 699, 591) << QSize(390, 58)
                                     << QPoint(204, 296);
    QTest::newRow("name dialog") << QRect(100, 80, 699, 591) << QSize(397, 83)
                                 << QPoint(201, 284);
    QTest::newRow("dialog wider and taller than the window, odd difference")
        << QRect(0, 0, 100, 20) << QSize(397, 83) << QPoint(-198, -81);
}

void TestDialogPlace::dialogGoesFiftyPixelsUpAndLeftOfTheCentre()
{
    QFETCH(QRect, window);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, place);
    QCOMPARE(DialogPlace(window, dialog), place);
}

QTEST_APPLESS_MAIN(TestDialogPlace)
#include "tst_dialogplace.moc"
