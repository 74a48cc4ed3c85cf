#include "platform/installer.h"
#include "support/desktop/steps.h"
#include "support/updater/authority.h"

using namespace desktop;

class TestInstaller : public QObject
{
    Q_OBJECT

    Authority authority;
    QTemporaryDir folder;
    const QString file = folder.filePath("setup");

    QString signer(const QString &roots) const
    {
        return QString::fromStdString(
            platform::verifiedSigner(file.toStdString(), roots.toStdString()).valueOr("nobody"));
    }
    QString signer() const { return signer(authority.rootFile()); }

private slots:
    void init() { putFile(file, "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.arguments\"\nexit\n"); }

    void namesTheSignerOfAnUntouchedFile()
    {
        QCOMPARE(signer(), "nobody");
        authority.sign(file, "Välmora, Oy");
        QCOMPARE(signer(), "Välmora, Oy");

        const QByteArray genuine = contentOf(file);
        for (const QByteArray &forged :
             {QByteArray(genuine).replace("exit", "halt"), '#' + genuine, genuine + "halt",
              genuine.right(100), QByteArray("99999999~signed installer~\n"), QByteArray()}) {
            putFile(file, forged);
            QCOMPARE(signer(), "nobody");
        }
    }

    void trustsOnlyTheGivenRoots()
    {
        authority.sign(file, "Velmora");
        QCOMPARE(signer(Authority().rootFile()), "nobody");
        QCOMPARE(signer(""), "nobody");
        QCOMPARE(signer(folder.path()), "nobody");
    }

    void refusesACertificateForAnotherPurpose()
    {
        authority.sign(file, "Velmora", "serverAuth");
        QCOMPARE(signer(), "nobody");
    }

    void passesParametersThroughNoShell()
    {
        QVERIFY(platform::startInstaller(file.toStdString(), R"(/S  --to="a b" "" $HOME;x `id`)"));
        AWAIT_EQUAL(contentOf(file + ".arguments"), "[/S][--to=a b][][$HOME;x][`id`]");
    }
};

QTEST_GUILESS_MAIN(TestInstaller)
#include "tst_installer.moc"
