#pragma once

#include "core/files.h"
#include "core/system.h"

#include <QDir>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

inline void putUserFile(const QString &name, const QByteArray &content)
{
    const QString path = System::pathInDirectory(name);
    QFileInfo(path).dir().mkpath(".");
    writeAtomically(path, content);
}

inline QByteArray userFile(const QString &name)
{
    return readFile(System::pathInDirectory(name)).value_or("(missing)");
}

inline QStringList userFilesIn(const QString &folder)
{
    return QDir(System::pathInDirectory(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

/// Makes file permissions count even when the tests run as root.
inline void dropPrivileges()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capset, &header, none);
}

/// While it exists, a file takes no more than a few bytes, as on a disk that fills up.
class FullDisk
{
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{4, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};
