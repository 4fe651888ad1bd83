// The notice laid over the foot of a panel: shown whole the first time it shows, over a panel
// already on screen, in the band its style sheet pads; it follows the panel's size and goes after
// its time, or stays until cleared.
#include "TaPanelNotice.h"

#include <QtTest>

class TestPanelNotice : public QObject
{
    Q_OBJECT

private:
    static bool wholeAtTheFoot(const TaPanelNotice& notice, const QWidget& panel)
    {
        return notice.isVisible() && panel.rect().contains(notice.geometry())
               && notice.height() >= notice.heightForWidth(notice.width())
               && notice.contentsRect().height() >= notice.fontMetrics().height()
               && notice.geometry().bottom() > panel.height() * 3 / 4;
    }

private slots:
    void shownWholeAndFollowsThePanel()
    {
        // The program's style sheet gives labels their font, which a label takes only once it is
        // polished.
        qApp->setStyleSheet(QStringLiteral("QLabel { font-size: 24px; }"));
        QWidget panel;
        panel.resize(600, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        TaPanelNotice notice(&panel, QStringLiteral("theTestNotice"));
        QVERIFY(!notice.isVisible());

        notice.showText(QStringLiteral("Camera \"NetworkCam:192.168.10.20\" is not connected. It becomes active as "
                                       "soon as it is found."));
        QVERIFY(wholeAtTheFoot(notice, panel));
        const int oneLine = notice.height();
        QVERIFY(notice.remainingMs() > 0);

        // Narrower: the words wrap onto more lines, still whole.
        panel.resize(200, 400);
        QVERIFY(wholeAtTheFoot(notice, panel));
        QVERIFY(notice.height() > oneLine);

        notice.showText(QStringLiteral("Waiting."), TaPanelNotice::kUntilCleared);
        QCOMPARE(notice.remainingMs(), -1);
        QVERIFY(wholeAtTheFoot(notice, panel));
        notice.clear();
        QVERIFY(!notice.isVisible());
        QVERIFY(notice.text().isEmpty());
    }
};

QTEST_MAIN(TestPanelNotice)
#include "tst_PanelNotice.moc"
