#include "communication/prediction/trie.h"

#include "communication/prediction/trieloader.h"
#include "communication/prediction/triesaver.h"
#include "communication/prediction/validators.h"
#include "communication/prediction/vli.h"
#include "core/log.h"

#include <algorithm>
#include <queue>

namespace {

std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

std::size_t commonLength(std::string_view a, std::string_view b)
{
    return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
}

/// A subtree that a search has yet to enter. Of two equally good ones, the earlier goes first.
struct Candidate
{
    quint32 best;
    int arrival;
    int index;

    bool operator<(const Candidate &other) const
    {
        return best != other.best ? best < other.best : arrival > other.arrival;
    }
};

struct Found
{
    quint32 value;
    QByteArray key;
};

} // namespace

Trie::Trie()
    : m_nodes(1)
{}

Trie::~Trie() = default;

int Trie::find(const QByteArray &key, bool &exact) const
{
    const QMutexLocker lock(&m_mutex);
    int index = 0;
    for (std::string_view rest = viewOf(key); !rest.empty();) {
        index = childOf(index, rest.front());
        if (index < 0)
            return -1;
        const std::string &label = m_nodes[index].label;
        const std::size_t length = commonLength(label, rest);
        if (length < std::min(label.size(), rest.size()))
            return -1;
        exact = length == label.size();
        rest.remove_prefix(length);
    }
    return index;
}

std::optional<int> Trie::idOf(const QByteArray &key) const
{
    bool exact = false;
    const int index = find(key, exact);
    return index >= 0 && exact ? std::optional(index) : std::nullopt;
}

QByteArray Trie::bytesById(int index) const
{
    const QMutexLocker lock(&m_mutex);
    return std::size_t(index) < m_nodes.size() ? collectBytes(index) : QByteArray();
}

int Trie::addWord(const QByteArray &key, quint32 score)
{
    const QMutexLocker lock(&m_mutex);
    int index = 0;
    for (std::string_view rest = viewOf(key); !rest.empty();)
        index = traverse(index, rest);

    quint32 &value = m_nodes[index].value;
    value += std::min(score, TrieNode::maxValue - value);
    propagateBestValue(index, value);
    return index;
}

int Trie::getNBest(QVariantList &results, int count, const QByteArray &prefix,
                   const TrieSearchValidator &validator) const
{
    bool exact = false;
    const int start = find(prefix, exact);
    if (start < 0 || count < 1)
        return 0;

    const QMutexLocker lock(&m_mutex);
    std::vector<Found> found;
    std::priority_queue<Candidate> candidates;
    int arrivals = 0;
    const auto isFull = [&] { return int(found.size()) == count; };
    const auto visit = [&](int index) {
        const TrieNode &node = m_nodes[index];
        if (node.best != 0)
            candidates.push({node.best, arrivals++, index});
        if (node.value == 0 || (isFull() && node.value < found.back().value))
            return;
        QByteArray key = collectBytes(index);
        if (!validator.isValid(key))
            return;
        if (isFull())
            found.pop_back();
        const auto isWorse = [&](const Found &other) { return other.value < node.value; };
        found.insert(std::find_if(found.begin(), found.end(), isWorse),
                     {node.value, std::move(key)});
    };

    visit(start);
    while (!candidates.empty() && !(isFull() && found.back().value >= candidates.top().best)) {
        const int index = candidates.top().index;
        candidates.pop();
        for (const TrieNode::Child &child : m_nodes[index].children)
            visit(child.index);
    }

    for (const Found &suggestion : found)
        results.append(suggestion.key);
    LOG_DEBUG("Search done. suggestions: %i lowSug: %i, candi.count: %i, highCand: %i",
              int(found.size()), found.empty() ? -1 : int(found.back().value),
              int(candidates.size()), candidates.empty() ? 0 : int(candidates.top().best));
    return int(found.size());
}

void Trie::errode()
{
    QMutexLocker lock(&m_mutex);
    const int nodeCount = int(m_nodes.size());
    QByteArrayList reduced;
    int zeroed = 0;
    for (int index = 0; index < nodeCount; ++index) {
        if (m_nodes[index].value == 0)
            continue;
        zeroed += --m_nodes[index].value == 0;
        reduced.append(collectBytes(index));
    }
    lock.unlock();

    for (const QByteArray &key : qAsConst(reduced))
        emit wordValueReduced(key);
    LOG_DEBUG("out of %i nodes %i were reduced. %i went to zero while %i were left alive",
              nodeCount, reduced.size(), zeroed, reduced.size() - zeroed);
}

void Trie::tightenBestValues()
{
    const QMutexLocker lock(&m_mutex);
    for (TrieNode &node : m_nodes)
        node.best = 0;
    for (int index = 0; index < int(m_nodes.size()); ++index)
        propagateBestValue(index, m_nodes[index].value);
}

void Trie::wordValueReducedSlot(const QByteArray &key)
{
    const QByteArray id = TrieLoader::getLastVLI(key);
    if (id.isEmpty())
        return;

    const QMutexLocker lock(&m_mutex);
    const quint32 index = decodeVLI(id);
    if (index >= m_nodes.size())
        LOG_DEBUG("ERROR: unable to go to reduced node. Value outside of range");
    else if (m_nodes[index].value != 0)
        --m_nodes[index].value;
}

void Trie::load(std::shared_ptr<QIODevice> file, bool isDefault)
{
    m_loadStatus = isDefault ? LoadingDefault : Created;
    m_loader = std::make_unique<TrieLoader>(m_nodes, m_mutex, std::move(file));
    connect(m_loader.get(), &TrieLoader::nodesToLoad, this, &Trie::nodesToLoadSlot);
    connect(m_loader.get(), &TrieLoader::loadProgres, this, &Trie::loadProgresSlot);
    connect(m_loader.get(), &TrieLoader::loadDone, this, &Trie::loadDone);
    m_loader->start();
}

void Trie::save(const QString &path)
{
    m_nodeTotal = int(m_nodes.size());
    m_nodeProgress = 0;
    m_saver = std::make_unique<TrieSaver>(m_nodes, m_mutex, path);
    connect(m_saver.get(), &TrieSaver::saveProgres, this, &Trie::saveProgresSlot);
    connect(m_saver.get(), &TrieSaver::saveDone, this, &Trie::saveDone);
    m_saver->start();
}

void Trie::nodesToLoadSlot(int count)
{
    m_nodeTotal = count;
}

void Trie::loadProgresSlot(int progress)
{
    m_nodeProgress = progress;
    emit loadProgres();
}

void Trie::loadDone(int result)
{
    LOG_DEBUG("Trie load done. result: %i", result);
    m_loader.reset();
    m_loadStatus = m_loadStatus == LoadingDefault && result != Loaded ? DefaultFailed : result;
    loadProgresSlot(m_nodeTotal);
    emit loadResult(m_loadStatus, this);
}

void Trie::saveProgresSlot(int progress)
{
    m_nodeProgress = progress;
    emit saveProgress();
}

void Trie::saveDone(int result)
{
    LOG_DEBUG("Trie save done. result: %i", result);
    m_saver.reset();
    saveProgresSlot(m_nodeTotal);
    emit saveResult(result, this);
}

int Trie::childOf(int index, char firstByte) const
{
    for (const TrieNode::Child &child : m_nodes[index].children) {
        if (child.firstByte == firstByte)
            return child.index;
    }
    return -1;
}

/// One step down from a node: to the child, made if need be, whose whole label begins `key`. That
/// label is taken off the key.
int Trie::traverse(int index, std::string_view &key)
{
    const int child = childOf(index, key.front());
    if (child < 0) {
        const int leaf = int(m_nodes.size());
        m_nodes[index].children.push_back({key.front(), leaf});
        m_nodes.push_back({0, 0, index, std::string(key), {}});
        key = {};
        return leaf;
    }
    const std::size_t length = commonLength(m_nodes[child].label, key);
    key.remove_prefix(length);
    return length == m_nodes[child].label.size() ? child : splitNode(child, length);
}

/// Puts a new node with the first `length` bytes of a node's label above it. The old node keeps its
/// index, so word ids never change.
int Trie::splitNode(int index, std::size_t length)
{
    const int upper = int(m_nodes.size());
    TrieNode &old = m_nodes[index];
    TrieNode node{
        0, old.best, old.parent, old.label.substr(0, length), {{old.label[length], index}}};
    for (TrieNode::Child &child : m_nodes[old.parent].children) {
        if (child.index == index)
            child.index = upper;
    }
    old.label.erase(0, length);
    old.parent = upper;
    m_nodes.push_back(std::move(node));
    return upper;
}

void Trie::propagateBestValue(int index, quint32 value)
{
    // The root is its own parent, which ends the climb.
    for (; m_nodes[index].best < value; index = m_nodes[index].parent)
        m_nodes[index].best = value;
}

QByteArray Trie::collectBytes(int index) const
{
    int length = 0;
    for (int at = index; at != 0; at = m_nodes[at].parent)
        length += int(m_nodes[at].label.size());

    QByteArray key(length, Qt::Uninitialized);
    char *end = key.data() + length;
    for (int at = index; at != 0; at = m_nodes[at].parent)
        end = std::copy_backward(m_nodes[at].label.begin(), m_nodes[at].label.end(), end);
    return key;
}
