#include "support/updater/authority.h"

#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QSslConfiguration>

#include <sched.h>
#include <sys/mount.h>

Authority::Authority(Keys keys)
    : m_keys(keys)
    , m_root(create("Root " + m_folder.path().right(6), {}))
{}

Authority::Identity Authority::issue(const QString &commonName, const QString &purpose)
{
    return create(commonName,
                  {"-CA", m_root.certificate, "-CAkey", m_root.key, "-addext",
                   "basicConstraints=critical,CA:FALSE", "-addext", "extendedKeyUsage=" + purpose,
                   "-addext", "subjectAltName=IP:127.0.0.1"});
}

void Authority::sign(const QString &file, const QString &publisher, const QString &purpose)
{
    const Identity signer = issue(publisher, purpose);
    desktop::runTool(SIGN_INSTALLER, {file, signer.certificate, signer.key});
}

void Authority::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslCertificate::fromPath(rootFile()));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void Authority::trustInChildProcesses() const
{
    const QString store = m_folder.filePath("store");
    QDir().mkpath(store);
    QFile::copy(rootFile(), store + "/root.pem");
    desktop::runTool("openssl", {"rehash", store});

    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount(qUtf8Printable(store), "/etc/ssl/certs", nullptr, MS_BIND, nullptr) != 0)
        desktop::fail("Cannot replace the certificate store: " + qt_error_string());
}

Authority::Identity Authority::create(const QString &commonName, const QStringList &options)
{
    const QString stem = m_folder.filePath(QString::number(++m_serial));
    const bool rsa = m_keys == Keys::Rsa;
    const Identity identity{stem + ".pem", stem + ".key", rsa ? QSsl::Rsa : QSsl::Ec};
    const QStringList key =
        rsa ? QStringList{"rsa:2048"} : QStringList{"ec", "-pkeyopt", "ec_paramgen_curve:P-256"};
    desktop::runTool("openssl",
                     QStringList{"req", "-x509", "-utf8", "-noenc", "-days", "2", "-newkey"} + key
                         + QStringList{"-subj", "/CN=" + commonName, "-out", identity.certificate,
                                       "-keyout", identity.key}
                         + options);
    return identity;
}
