#include "support/desktop/steps.h"
#include "support/updater/webserver.h"
#include "updatechecker.h"

namespace {

const QString installed = "1.4";
const QByteArray offer = R"({"appUpdate": {"version": "2.0", "fullInstallerUrl": "https://h/i"}})";

/// Runs a check to its end and tells how it ended.
QString outcomeOf(UpdateChecker &checker)
{
    QString outcome;
    const QObject scope;
    QObject::connect(&checker, &UpdateChecker::appUpdateAvailable, &scope,
                     [&](const QVariantMap &update) { outcome += update["version"].toString(); });
    QObject::connect(&checker, &UpdateChecker::checkFinished, &scope, [&] { outcome += "none"; });
    QObject::connect(&checker, &UpdateChecker::checkFailed, &scope, [&] { outcome += "failed"; });
    if (!checker.update())
        return "refused";
    desktop::waitFor("the end of the check", [&] { return !outcome.isEmpty(); });
    return outcome;
}

} // namespace

class TestUpdateChecker : public QObject
{
    Q_OBJECT

    Authority authority;
    WebServer server{authority};

private slots:
    void initTestCase() { authority.trustInThisProcess(); }
    void init() { server.requests.clear(); }

    void judgesTheAnswer_data()
    {
        using Resource = WebServer::Resource;
        QTest::addColumn<Resource>("answer");
        QTest::addColumn<QString>("outcome");

        Resource mute;
        mute.mute = true;
        QTest::newRow("update") << WebServer::answer(offer) << "2.0";
        QTest::newRow("older version")
            << WebServer::answer(QByteArray(offer).replace("2.0", "1.3")) << "1.3";
        QTest::newRow("installed version")
            << WebServer::answer(QByteArray(offer).replace("2.0", installed.toUtf8())) << "none";
        QTest::newRow("no update") << WebServer::answer("{}") << "none";
        QTest::newRow("not JSON") << WebServer::answer("{\"appUpdate") << "failed";
        QTest::newRow("empty offer") << WebServer::answer(R"({"appUpdate": 7})") << "failed";
        QTest::newRow("plain HTTP offer")
            << WebServer::answer(QByteArray(offer).replace("https", "http")) << "failed";
        QTest::newRow("no success header") << Resource{offer} << "failed";
        QTest::newRow("refusal") << Resource{offer, {{"success", "false"}, {"formatversion", "2"}}}
                                 << "failed";
        QTest::newRow("old format")
            << Resource{offer, {{"success", "true"}, {"formatversion", "1"}}} << "failed";
        QTest::newRow("mute server") << mute << "failed";
    }

    void judgesTheAnswer()
    {
        QFETCH(WebServer::Resource, answer);
        server.resources["/"] = answer;
        UpdateChecker checker(server.url("/"), installed);
        QTEST(outcomeOf(checker), "outcome");
    }

    void asksAtMostEveryTenSeconds()
    {
        server.resources["/"] = WebServer::answer(offer);
        qint64 now = 1000;
        UpdateChecker checker(server.url("/"), installed, [&] { return now; });

        QVERIFY(checker.update());
        QCOMPARE(outcomeOf(checker), "2.0"); // joins the check that is running
        now += 10;
        QCOMPARE(outcomeOf(checker), "refused");
        QCOMPARE(checker.appUpdate()["version"].toString(), "2.0");
        now += 1;
        QCOMPARE(outcomeOf(checker), "2.0");

        QCOMPARE(server.requests.size(), 2);
        const WebServer::Headers sent = server.requests.last().headers;
        QCOMPARE(QByteArrayList({sent["action"], sent["appname"], sent["formatversion"],
                                 sent["clienttime"], sent["appversion"]}),
                 QByteArrayList({"update", "Lumo-Switch", "2", "1011", installed.toUtf8()}));
    }

    void talksOnlyToATrustedService()
    {
        Authority stranger;
        WebServer impostor(stranger);
        impostor.resources["/"] = WebServer::answer(offer);
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));

        for (const QUrl &service :
             {impostor.url("/"), QUrl(),
              QUrl("http://127.0.0.1:" + QString::number(plain.serverPort()))}) {
            UpdateChecker checker(service, installed);
            QCOMPARE(outcomeOf(checker), "failed");
        }
        QVERIFY(impostor.requests.isEmpty());
        QVERIFY(!plain.hasPendingConnections());
    }
};

QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
