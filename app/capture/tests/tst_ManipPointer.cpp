#include <QtTest>
class TestManipPointer : public QObject { Q_OBJECT };
QTEST_MAIN(TestManipPointer)
#include "tst_ManipPointer.moc"
