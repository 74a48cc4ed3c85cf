#pragma once

#include <QSsl>
#include <QTemporaryDir>

/// A certificate authority made for one run.
class Authority
{
public:
    /// Wine checks no elliptic-curve signature, neither on a certificate nor on a program.
    enum class Keys { EllipticCurve, Rsa };

    /// The paths of two PEM files.
    struct Identity
    {
        QString certificate;
        QString key;
        QSsl::KeyAlgorithm algorithm;
    };

    explicit Authority(Keys keys = Keys::EllipticCurve);

    QString rootFile() const { return m_root.certificate; }

    /// A certificate that is also valid for the address 127.0.0.1.
    Identity issue(const QString &commonName, const QString &purpose);
    /// Signs an installer as a maintainer would, a Windows one with Authenticode.
    void sign(const QString &file, const QString &publisher,
              const QString &purpose = "codeSigning");

    void trustInThisProcess() const;
    /// Makes it the system's only authority, for the programs that this thread starts.
    void trustInChildProcesses() const;

private:
    Identity create(const QString &commonName, const QStringList &options);

    QTemporaryDir m_folder;
    Keys m_keys;
    int m_serial = 0;
    Identity m_root;
};
