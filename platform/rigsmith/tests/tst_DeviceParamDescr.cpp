#include <QtTest>
class TestDeviceParamDescr : public QObject { Q_OBJECT private slots: void dummy() {} };
QTEST_GUILESS_MAIN(TestDeviceParamDescr)
#include "tst_DeviceParamDescr.moc"
