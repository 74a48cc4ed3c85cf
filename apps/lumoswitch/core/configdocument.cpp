#include "core/configdocument.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

bool isMap(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantMap;
}

QJsonValue::Type jsonType(const QVariant &value)
{
    // Converting a container only to learn its type would copy all that is in it.
    if (isMap(value))
        return QJsonValue::Object;
    if (value.userType() == QMetaType::QVariantList)
        return QJsonValue::Array;
    return QJsonValue::fromVariant(value).type();
}

bool readsAsNumber(const QVariant &value)
{
    const QJsonValue::Type type = jsonType(value);
    bool converted = false;
    return (type == QJsonValue::Double || type == QJsonValue::String)
           && std::isfinite(value.toDouble(&converted)) && converted;
}

/// Lists of records lose the elements that are no records; no list keeps a null.
bool removeMistypedElements(QVariantList &list, const QVariantList &defaults)
{
    const bool holdsRecords =
        !defaults.isEmpty() && std::all_of(defaults.begin(), defaults.end(), isMap);
    const auto end = std::remove_if(list.begin(), list.end(), [&](const QVariant &element) {
        return holdsRecords ? !isMap(element) : jsonType(element) == QJsonValue::Null;
    });
    const bool found = end != list.end();
    list.erase(end, list.end());
    return found;
}

} // namespace

std::optional<QVariantMap> ConfigDocument::parse(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    if (object.isEmpty())
        return std::nullopt;
    return object.toVariantMap();
}

QVariantMap ConfigDocument::merge(QVariantMap destination, const QVariantMap &source)
{
    for (auto entry = source.begin(); entry != source.end(); ++entry) {
        QVariant &value = destination[entry.key()];
        value = isMap(value) ? merge(value.toMap(), entry->toMap()) : *entry;
    }
    return destination;
}

QStringList ConfigDocument::removeMistypedValues(QVariantMap &document, const QVariantMap &defaults)
{
    QStringList removed;
    for (auto fallback = defaults.begin(); fallback != defaults.end(); ++fallback) {
        const QString &key = fallback.key();
        if (!document.contains(key))
            continue;

        QVariant &value = document[key];
        const QJsonValue::Type expected = jsonType(*fallback);
        if (jsonType(value) != expected) {
            // A theme's index is a text by default and a number once the user has chosen one.
            if (!readsAsNumber(value) || !readsAsNumber(*fallback)) {
                document.remove(key);
                removed << key;
            } else if (expected == QJsonValue::Double) {
                value = value.toDouble();
            }
        } else if (expected == QJsonValue::Object) {
            QVariantMap map = value.toMap();
            for (const QString &path : removeMistypedValues(map, fallback->toMap()))
                removed << key + '.' + path;
            value = map;
        } else if (expected == QJsonValue::Array) {
            QVariantList list = value.toList();
            if (removeMistypedElements(list, fallback->toList()))
                removed << key + "[]";
            value = list;
        }
    }
    return removed;
}
