#include "core/system.h"

#include "core/edition.h"
#include "core/files.h"
#include "core/log.h"
#include "platform/folders.h"

#include <QDir>

QString System::getDirectory()
{
    const auto applicationData = platform::applicationDataFolder();
    if (!applicationData) {
        LOG_ERROR("SHGetFolderPath: %i", applicationData.error().code);
        return {};
    }

    const std::filesystem::path folder = *applicationData / toPath(Edition::current().programName);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        LOG_ERROR("CreateDirectory: %i", error.value());
    return toQString(folder);
}

QString System::pathInDirectory(const QString &name)
{
    const QString folder = getDirectory();
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder + '/' + name);
}
