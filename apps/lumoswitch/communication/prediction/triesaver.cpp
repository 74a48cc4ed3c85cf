#include "communication/prediction/triesaver.h"

#include "communication/prediction/vli.h"
#include "core/files.h"
#include "core/log.h"

#include <QDataStream>
#include <QElapsedTimer>

TrieSaver::TrieSaver(const TrieNodes &nodes, QMutex &mutex, QString path, QObject *parent)
    : QThread(parent)
    , m_nodes(nodes)
    , m_mutex(mutex)
    , m_path(std::move(path))
{}

TrieSaver::~TrieSaver()
{
    wait();
}

void TrieSaver::run()
{
    QElapsedTimer clock;
    clock.start();
    if (!writeAtomically(m_path, fileContent())) {
        LOG_DEBUG("ERROR: could not open the file");
        emit saveDone(WriteFailed);
        return;
    }
    LOG_DEBUG("write done in %ims", int(clock.elapsed()));
    emit saveDone(Saved);
}

// The trie is free again before the disk is touched, so that a slow disk never holds up typing.
QByteArray TrieSaver::fileContent()
{
    const QMutexLocker lock(&m_mutex);
    QByteArray content;
    QDataStream(&content, QIODevice::WriteOnly) << trieFileVersion << quint32(m_nodes.size());

    int count = 0;
    for (const TrieNode &node : m_nodes) {
        if (++count % trieProgressStep == 0)
            emit saveProgres(count);
        saveNode(content, node);
    }
    return content;
}

void TrieSaver::saveNode(QByteArray &content, const TrieNode &node)
{
    appendVLI(content, node.value);
    appendVLI(content, node.parent);
    appendVLI(content, quint32(node.label.size()));
    content.append(node.label.data(), int(node.label.size()));
    appendVLI(content, node.best);
    appendVLI(content, quint32(node.children.size()));
    for (const auto [firstByte, index] : node.children) {
        content += firstByte;
        appendVLI(content, index);
    }
}
