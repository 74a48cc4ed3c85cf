#include "communication/prediction/trieloader.h"

#include "communication/prediction/vli.h"
#include "core/log.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <bitset>
#include <climits>

namespace {

constexpr int longestVLI = 4;
constexpr int shortestRecord = 5;

/// Whether the nodes form one tree below node 0, which every operation of a trie relies on.
bool isTree(const TrieNodes &nodes)
{
    if (nodes.empty() || nodes[0].parent != 0 || !nodes[0].label.empty())
        return false;

    // A node has one parent and one first byte, so it cannot be reached twice.
    std::vector<int> pending{0};
    std::size_t reached = 0;
    for (; !pending.empty(); ++reached) {
        const int parent = pending.back();
        pending.pop_back();
        std::bitset<256> taken;
        for (const auto [firstByte, index] : nodes[parent].children) {
            if (std::size_t(index) >= nodes.size() || taken[uchar(firstByte)])
                return false;
            const TrieNode &child = nodes[index];
            if (child.parent != parent || child.label.empty() || child.label[0] != firstByte)
                return false;
            taken.set(uchar(firstByte));
            pending.push_back(index);
        }
    }
    return reached == nodes.size();
}

} // namespace

TrieLoader::TrieLoader(TrieNodes &nodes, QMutex &mutex, std::shared_ptr<QIODevice> file,
                       QObject *parent)
    : QThread(parent)
    , m_nodes(nodes)
    , m_mutex(mutex)
    , m_file(std::move(file))
{}

TrieLoader::~TrieLoader()
{
    wait();
}

QByteArray TrieLoader::getLastVLI(const QByteArray &key)
{
    if (key.isEmpty()) {
        LOG_DEBUG("ERROR: given arrya was empty.");
        return {};
    }
    if (!endsVLI(key.back())) {
        LOG_DEBUG("ERROR: last character was not marked as VLI");
        return {};
    }
    int start = key.size() - 1;
    while (start > 0 && !endsVLI(key[start - 1]))
        --start;
    return key.mid(start);
}

void TrieLoader::run()
{
    QMutexLocker lock(&m_mutex);
    m_content = m_file->readAll();
    m_file->close();
    const Result result = load();
    lock.unlock();

    if (result == Damaged)
        LOG_DEBUG("ERROR: failed load!");
    emit loadDone(result);
}

TrieLoader::Result TrieLoader::load()
{
    if (const quint32 version = readHeaderField(); version != trieFileVersion) {
        LOG_DEBUG("ERROR: failed to load trie. Wrong trie version. Expected %i, got %i",
                  int(trieFileVersion), int(version));
        return WrongVersion;
    }
    // The count is only a hint: the records run to the end of the file.
    const int announced = int(std::min<quint32>(readHeaderField(), INT_MAX));
    emit nodesToLoad(announced);

    TrieNodes nodes;
    nodes.reserve(std::min(announced, remaining() / shortestRecord));
    while (remaining() > 0) {
        if (!loadNode(nodes.emplace_back())) {
            LOG_DEBUG("loading of node %i failed", int(nodes.size()) - 1);
            return Damaged;
        }
        if (nodes.size() % trieProgressStep == 0)
            emit loadProgres(int(nodes.size()));
    }
    if (!isTree(nodes)) {
        LOG_DEBUG("ERROR: the nodes do not form a tree");
        return Damaged;
    }
    m_nodes = std::move(nodes);
    return Loaded;
}

bool TrieLoader::loadNode(TrieNode &node)
{
    const auto fail = [](const char *message) {
        LOG_DEBUG("%s", message);
        return false;
    };
    const auto read = [this](auto &field) {
        const auto number = readVariableLenghtInt();
        field = number.value_or(0);
        return number.has_value();
    };

    int labelLength = 0;
    int childCount = 0;
    if (!read(node.value))
        return fail("ERROR: failed to read value from file");
    if (!read(node.parent))
        return fail("ERROR: failed to read parent from file");
    if (!read(labelLength))
        return fail("ERROR: failed to read labelLength from file");
    if (labelLength > remaining())
        return fail("ERROR: failed to read label.");
    node.label.assign(m_content.constData() + m_position, labelLength);
    m_position += labelLength;
    if (!read(node.best))
        return fail("ERROR: failed to best child from file");
    if (!read(childCount))
        return fail("ERROR: failed to read child count from file");

    node.children.reserve(std::min(childCount, 256));
    for (; childCount > 0; --childCount) {
        if (remaining() == 0)
            return fail("ERROR: failed to read child label");
        node.children.push_back({m_content.at(m_position++), 0});
        if (!read(node.children.back().index))
            return fail("ERROR: failed to read child addres from file");
    }
    return true;
}

std::optional<quint32> TrieLoader::readVariableLenghtInt()
{
    if (remaining() == 0)
        return std::nullopt;

    quint32 value = 0;
    for (int length = 0; length < longestVLI; ++length) {
        const char byte = m_content.at(m_position++);
        value = withVLIGroup(value, byte);
        if (endsVLI(byte) || remaining() == 0)
            return value;
    }
    LOG_DEBUG("Did not find ending byte.");
    return std::nullopt;
}

quint32 TrieLoader::readHeaderField()
{
    if (remaining() < 4) {
        m_position = m_content.size();
        return 0;
    }
    m_position += 4;
    return qFromBigEndian<quint32>(m_content.constData() + m_position - 4);
}
