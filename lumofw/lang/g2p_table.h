#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumofw {

/// The data of a G2P file: a search tree of three levels, keyed by graphemes, left contexts and
/// right contexts.
///
/// Texts and entries {key, phonemes} come first; nodes {key, phonemes or 0, child count,
/// children...} follow from the root on. Every field is a little-endian 32-bit number, and all but
/// the count are offsets into the data.
class G2pTable
{
public:
    using Record = std::uint32_t; ///< the offset of an entry or a node

    static constexpr int levelCount = 3;

    /// Checks everything that a search can reach, so that the accessors need no checks. Nothing
    /// when the data is faulty.
    static std::optional<G2pTable> fromData(std::string data, Record root,
                                            std::size_t longestEntry);

    Record root() const { return m_root; }
    /// The length in bytes of the longest graphemes.
    std::size_t longestEntry() const { return m_longestEntry; }

    bool isNode(Record record) const { return record >= m_root; }
    std::string_view key(Record record) const { return text(field(record, Key)); }
    std::optional<std::string_view> phonemes(Record record) const;

    /// 0 for an entry. The children are sorted by key.
    std::uint32_t childCount(Record record) const;
    Record child(Record node, std::uint32_t index) const { return field(node, Children + index); }

private:
    class Checker;
    enum Field : std::uint32_t { Key, Phonemes, ChildCount, Children };

    std::uint32_t field(Record record, std::size_t index) const;
    std::string_view text(std::uint32_t offset) const { return m_data.c_str() + offset; }

    std::string m_data;
    Record m_root = 0;
    std::size_t m_longestEntry = 0;
};

} // namespace lumofw
