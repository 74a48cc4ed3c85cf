#pragma once

// Waiting forms of the word prediction's background work.

#include "communication/prediction/suggestion.h"
#include "communication/prediction/validators.h"

#include <QBuffer>
#include <QEventLoop>

inline int load(Trie &trie, const QByteArray &content, bool isDefault = false)
{
    auto file = std::make_shared<QBuffer>();
    file->setData(content);
    file->open(QIODevice::ReadOnly);
    QEventLoop loop;
    QObject::connect(&trie, &Trie::loadResult, &loop, &QEventLoop::exit);
    trie.load(file, isDefault);
    return loop.exec();
}

inline int save(Trie &trie, const QString &path)
{
    QEventLoop loop;
    QObject::connect(&trie, &Trie::saveResult, &loop, &QEventLoop::exit);
    trie.save(path);
    return loop.exec();
}

inline QByteArrayList best(const Trie &trie, int count, const QByteArray &prefix = {},
                           const QVariantList &excluded = {})
{
    QVariantList found;
    trie.getNBest(found, count, prefix, TrieSearchValidator(excluded));
    QByteArrayList keys;
    for (const QVariant &key : qAsConst(found))
        keys.append(key.toByteArray());
    return keys;
}

/// Asks the engine for something and waits for it. Returns how often it said that all was done.
template <typename Request>
int reportsAfter(Suggestion &engine, Request request)
{
    int reports = 0;
    QEventLoop loop;
    QObject::connect(&engine, &Suggestion::allActionsDone, &loop, [&] {
        ++reports;
        loop.quit();
    });
    request();
    if (reports == 0)
        loop.exec();
    loop.processEvents();
    return reports;
}

inline int load(Suggestion &engine, const QString &language)
{
    return reportsAfter(engine, [&] { engine.loadVocabulary(language); });
}

inline int save(Suggestion &engine)
{
    return reportsAfter(engine, [&] { engine.saveNgram(); });
}

inline void speak(Suggestion &engine, const QString &line)
{
    engine.fillNgram({}, {}, line);
    engine.increaseUsage();
}

inline QStringList offered(const Suggestion &engine, const QString &text, int count = 4)
{
    return QVariant(engine.getNBestWords({}, count, text, true)).toStringList();
}
