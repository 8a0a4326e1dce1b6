// The conversation with a live Program Manager is tested in progman_bus_test.
#include "dde.h"

#include <QTest>

class DdeTest : public QObject {
    Q_OBJECT
  private slots:
    void busNames() {
        QCOMPARE(dde::busNameOf(QStringLiteral("ProgMan")), QStringLiteral("org.kubos.progman"));
        QCOMPARE(dde::busNameOf(QStringLiteral("PROGMAN")), QStringLiteral("org.kubos.progman"));
        QCOMPARE(dde::busNameOf(QStringLiteral("My.Server-1")),
                 QStringLiteral("org.kubos.my_server_1"));
        QCOMPARE(dde::busNameOf(QStringLiteral("3d")), QStringLiteral("org.kubos._3d"));
    }

    // The test runs with a bus address that leads nowhere.
    void noBusMeansNoConversation() {
        dde::TDdeClientConv conv(QStringLiteral("ProgMan"), QStringLiteral("progman"));
        QVERIFY(!conv.isConnected());
        QVERIFY(conv.DdeService().isEmpty());
        QVERIFY(conv.DdeTopic().isEmpty());
        QVERIFY(!conv.OpenLink());
        QVERIFY(!conv.ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]\r\n"), true));
        QVERIFY(!conv.WaitStat());
        conv.CloseLink();
    }
};

QTEST_GUILESS_MAIN(DdeTest)
#include "dde_test.moc"
