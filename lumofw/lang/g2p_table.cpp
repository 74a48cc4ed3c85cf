#include "lumofw/lang/g2p_table.h"

#include "lumofw/base/bytes.h"
#include "lumofw/base/text.h"

#include <array>
#include <unordered_set>

namespace lumofw {
namespace {

constexpr std::size_t fieldSize = 4;

} // namespace

class G2pTable::Checker
{
public:
    explicit Checker(const G2pTable &table)
        : m_table(table)
        , m_childrenLeft(table.m_data.size() / fieldSize * levelCount)
    {}

    bool isSound() { return fits(m_table.root()) && hasSoundChildren(m_table.root(), 0); }

private:
    /// Whether a record lies wholly within its region of the data.
    bool fits(Record record) const
    {
        const std::size_t end = m_table.isNode(record) ? m_table.m_data.size() : m_table.root();
        const std::size_t fields = record < end ? (end - record) / fieldSize : 0;
        if (!m_table.isNode(record))
            return fields > Phonemes;
        return fields > ChildCount && m_table.childCount(record) <= fields - Children;
    }

    bool isText(std::uint32_t offset) const
    {
        if (offset >= m_table.root())
            return false;
        const std::string_view text = m_table.text(offset);
        return text.size() < m_table.root() - offset && isValidUtf8(text);
    }

    bool isSoundRecord(Record record) const
    {
        if (!fits(record) || !isText(m_table.field(record, Key)))
            return false;
        const std::uint32_t phonemes = m_table.field(record, Phonemes);
        return (m_table.isNode(record) && phonemes == 0) || isText(phonemes);
    }

    bool hasSoundChildren(Record parent, int level)
    {
        // Nodes may be shared, and are then checked once. Only nodes that overlap can have more
        // children between them than the data has fields.
        const std::uint32_t count = m_table.childCount(parent);
        if (count == 0 || level == levelCount || !m_checkedNodes[level].insert(parent).second)
            return true;
        if (count > m_childrenLeft)
            return false;
        m_childrenLeft -= count;

        std::string_view previousKey;
        for (std::uint32_t i = 0; i < count; ++i) {
            const Record child = m_table.child(parent, i);
            if (!isSoundRecord(child) || m_table.key(child) < previousKey
                || !hasSoundChildren(child, level + 1))
                return false;
            previousKey = m_table.key(child);
        }
        return true;
    }

    const G2pTable &m_table;
    std::size_t m_childrenLeft;
    std::array<std::unordered_set<Record>, levelCount> m_checkedNodes;
};

std::optional<G2pTable> G2pTable::fromData(std::string data, Record root, std::size_t longestEntry)
{
    G2pTable table;
    table.m_data = std::move(data);
    table.m_root = root;
    table.m_longestEntry = longestEntry;
    if (!Checker(table).isSound())
        return std::nullopt;
    return table;
}

std::optional<std::string_view> G2pTable::phonemes(Record record) const
{
    const std::uint32_t offset = field(record, Phonemes);
    if (isNode(record) && offset == 0)
        return std::nullopt;
    return text(offset);
}

std::uint32_t G2pTable::childCount(Record record) const
{
    return isNode(record) ? field(record, ChildCount) : 0;
}

std::uint32_t G2pTable::field(Record record, std::size_t index) const
{
    return fromLittleEndian({m_data.data() + record + index * fieldSize, fieldSize});
}

} // namespace lumofw
