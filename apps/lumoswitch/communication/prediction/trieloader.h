#pragma once

#include "communication/prediction/trienode.h"

#include <QMutex>
#include <QThread>

#include <memory>
#include <optional>

class QIODevice;

/// Fills a trie's node list from a file, holding the trie's mutex meanwhile.
class TrieLoader : public QThread
{
    Q_OBJECT

public:
    enum Result { Loaded = 0, WrongVersion = 2, Damaged = 3 };

    TrieLoader(TrieNodes &nodes, QMutex &mutex, std::shared_ptr<QIODevice> file,
               QObject *parent = nullptr);
    ~TrieLoader() override;

    /// The integer at the end of a key; empty when the key does not end in one.
    static QByteArray getLastVLI(const QByteArray &key);

signals:
    void nodesToLoad(int count);
    void loadProgres(int nodesRead);
    void loadDone(int result);

private:
    void run() override;
    Result load();
    bool loadNode(TrieNode &node);
    std::optional<quint32> readVariableLenghtInt();
    quint32 readHeaderField();
    int remaining() const { return m_content.size() - m_position; }

    TrieNodes &m_nodes;
    QMutex &m_mutex;
    std::shared_ptr<QIODevice> m_file;
    QByteArray m_content;
    int m_position = 0;
};
