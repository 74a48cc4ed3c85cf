#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

std::filesystem::path toPath(const QString &path);
QString toQString(const std::filesystem::path &path);

/// The whole content of a file or resource, or nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString &path);

/// Replaces a file in one step: whatever happens meanwhile, it holds either its old content or all
/// of the new. A failure is logged with its reason.
bool writeAtomically(const QString &path, const QByteArray &content);

/// Removes the temporary copies that writeAtomically leaves in `folder` when the program ends in
/// the middle of a write: those of the files that match `names` (wildcards), and nothing else.
/// Only for the first instance at its start, while no write can be under way.
void removeUnfinishedWrites(const QString &folder, const QStringList &names);

/// Renames a damaged file to a free name that ends in ".damaged", so that it is out of the way but
/// not lost. Returns the new path, or an empty text when the file could not be renamed.
QString setAside(const QString &path);
