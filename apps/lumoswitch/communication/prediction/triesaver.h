#pragma once

#include "communication/prediction/trienode.h"

#include <QMutex>
#include <QThread>

/// Writes a trie's node list to a file, which it replaces in one step.
///
/// The file holds the version and the node count, four big-endian bytes each, and then the nodes in
/// index order: value, parent, label length, label, best, child count, and for each child its
/// first byte and its index. The numbers of a node are variable-length integers.
class TrieSaver : public QThread
{
    Q_OBJECT

public:
    enum Result { Saved = 0, WriteFailed = 1 };

    TrieSaver(const TrieNodes &nodes, QMutex &mutex, QString path, QObject *parent = nullptr);
    ~TrieSaver() override;

signals:
    void saveProgres(int nodesWritten);
    void saveDone(int result);

private:
    void run() override;
    QByteArray fileContent();
    static void saveNode(QByteArray &content, const TrieNode &node);

    const TrieNodes &m_nodes;
    QMutex &m_mutex;
    QString m_path;
};
