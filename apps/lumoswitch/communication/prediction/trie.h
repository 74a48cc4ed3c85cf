#pragma once

#include "communication/prediction/trienode.h"

#include <QMutex>
#include <QObject>
#include <QVariantList>

#include <memory>
#include <optional>
#include <string_view>

class QIODevice;
class TrieLoader;
class TrieSaver;
class TrieSearchValidator;

/// A dictionary of scored byte strings that finds the best completions of a prefix. It belongs to
/// one thread; its operations wait while a loader or saver thread has the nodes.
class Trie : public QObject
{
    Q_OBJECT

public:
    /// Besides these, a finished load leaves its TrieLoader::Result.
    enum LoadStatus { Loaded = 0, Created = 4, LoadingDefault = 5, DefaultFailed = 6 };

    static constexpr quint32 scorePerUse = 5;

    Trie();
    ~Trie() override;

    /// The node at or below which all keys lie that begin with `key`, or -1. `exact` tells whether
    /// the key ends at that node and not inside its label.
    int find(const QByteArray &key, bool &exact) const;
    /// The id of a key: the index of the node at which it ends.
    std::optional<int> idOf(const QByteArray &key) const;
    QByteArray bytesById(int index) const;

    /// Raises the score of a key, which is added when it is new, and returns its id.
    int addWord(const QByteArray &key, quint32 score = scorePerUse);

    /// Appends the `count` valid keys with the highest scores that begin with `prefix`, the best
    /// first, and returns how many there were.
    int getNBest(QVariantList &results, int count, const QByteArray &prefix,
                 const TrieSearchValidator &validator) const;

    /// Lowers every score by one.
    void errode();
    /// Lowering scores leaves the subtrees' bounds too high, which is harmless but makes a search
    /// look into all of them. This makes the bounds exact again.
    void tightenBestValues();

    /// Each starts a thread and answers with `loadResult` or `saveResult`. A failed load leaves the
    /// trie as it was.
    void load(std::shared_ptr<QIODevice> file, bool isDefault = false);
    void save(const QString &path);

    int loadStatus() const { return m_loadStatus; }
    bool saveFinished() const { return !m_saver; }
    int nodeTotal() const { return m_nodeTotal; }
    int nodeProgress() const { return m_nodeProgress; }

public slots:
    /// Lowers the score of the word whose id ends `key`.
    void wordValueReducedSlot(const QByteArray &key);

signals:
    void wordValueReduced(const QByteArray &wordId);
    void loadProgres();
    void loadResult(int result, Trie *signaler);
    void saveProgress();
    void saveResult(int result, Trie *signaler);

private slots:
    void nodesToLoadSlot(int count);
    void loadProgresSlot(int progress);
    void loadDone(int result);
    void saveProgresSlot(int progress);
    void saveDone(int result);

private:
    // These expect the mutex to be held.
    int childOf(int index, char firstByte) const;
    int traverse(int index, std::string_view &key);
    int splitNode(int index, std::size_t length);
    void propagateBestValue(int index, quint32 value);
    QByteArray collectBytes(int index) const;

    mutable QMutex m_mutex;
    TrieNodes m_nodes;
    int m_loadStatus = Created;
    int m_nodeTotal = 0;
    int m_nodeProgress = 0;
    // Last, so that the threads have ended before the nodes go.
    std::unique_ptr<TrieLoader> m_loader;
    std::unique_ptr<TrieSaver> m_saver;
};
