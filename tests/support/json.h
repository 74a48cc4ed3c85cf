#pragma once

#include <QJsonDocument>
#include <QVariant>

/// A value as a settings file would give it, from JSON written with single quotes.
inline QVariant json(QByteArray text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.replace('\'', '"'));
    if (document.isNull())
        qFatal("Not JSON: %s", text.constData());
    return document.toVariant();
}

/// For comparing: the text shows what differs, and the types of numbers do not matter.
inline QString asJson(const QVariant &value)
{
    return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
}
