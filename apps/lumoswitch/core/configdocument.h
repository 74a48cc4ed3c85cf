#pragma once

#include <QStringList>
#include <QVariantMap>

#include <optional>

/// The rules for the content of a settings document.
namespace ConfigDocument {

/// The settings in a user's file, or nothing when it is not a JSON object with at least one key.
std::optional<QVariantMap> parse(const QByteArray &json);

/// Maps merge key by key, and a map never gives way to anything else. All other values of `source`
/// replace those of `destination` whole.
QVariantMap merge(QVariantMap destination, const QVariantMap &source);

/// Removes the values whose type is not that of their default, so that readers can rely on the
/// types, and returns their paths. Keys without a default stay as they are.
QStringList removeMistypedValues(QVariantMap &document, const QVariantMap &defaults);

} // namespace ConfigDocument
