#include "lumofw/lang/g2p_search.h"

#include "lumofw/base/text.h"

#include <algorithm>

namespace lumofw {
namespace {

using Record = G2pTable::Record;
using Phonemes = std::optional<std::string_view>;

std::optional<std::string> lowerCase(std::string_view text)
{
    std::string lower;
    while (!text.empty()) {
        const std::int32_t codePoint = lumofw_to_lower(takeCodePoint(text));
        if (codePoint < 0 || codePoint > 0xFFFF)
            return std::nullopt;
        const auto unit = static_cast<char16_t>(codePoint);
        char bytes[4];
        lower.append(bytes, lumofw_utf16_to_utf8(&unit, 1, bytes, sizeof bytes, 0));
    }
    return lower;
}

/// A run of characters without white space. Positions are byte offsets at character boundaries.
class Word
{
public:
    explicit Word(std::string_view letters)
        : m_forward(std::string(letters) + '>')
        , m_backward(m_forward.size(), '<')
    {
        for (std::size_t start = 0, end = 0; start < size(); start = end) {
            end = next(start);
            m_backward.replace(size() - end, end - start, between(start, end));
        }
    }

    std::size_t size() const { return m_forward.size() - 1; }
    bool isBoundary(std::size_t position) const { return !isContinuationByte(m_forward[position]); }

    std::size_t next(std::size_t position) const
    {
        do
            ++position;
        while (!isBoundary(position));
        return position;
    }

    std::string_view between(std::size_t start, std::size_t end) const
    {
        return rightContext(start).substr(0, end - start);
    }

    /// The letters before a position, nearest first, and the mark of the word's start.
    std::string_view leftContext(std::size_t position) const
    {
        return std::string_view(m_backward).substr(size() - position);
    }

    /// The letters from a position on, and the mark of the word's end.
    std::string_view rightContext(std::size_t position) const
    {
        return std::string_view(m_forward).substr(position);
    }

private:
    std::string m_forward;
    std::string m_backward;
};

class Search
{
public:
    Search(const G2pTable &table, bool strict)
        : m_table(table)
        , m_strict(strict)
    {}

    std::optional<std::string> run(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t length =
                std::find_if(text.begin(), text.end(), lumofw_is_space) - text.begin();
            if (length == 0 ? m_strict : !addWord(Word(text.substr(0, length))))
                return std::nullopt;
            text.remove_prefix(std::max<std::size_t>(length, 1));
        }
        return m_phonemes;
    }

private:
    bool addWord(const Word &word)
    {
        for (std::size_t position = 0; position < word.size();) {
            const auto end = addLongestMatch(word, position);
            if (!end && m_strict)
                return false;
            position = end ? *end : word.next(position);
        }
        return true;
    }

    /// Returns where the match ends.
    std::optional<std::size_t> addLongestMatch(const Word &word, std::size_t start)
    {
        for (auto end = std::min(word.size(), start + m_table.longestEntry()); end > start; --end) {
            const auto graphemes =
                word.isBoundary(end) ? findGraphemes(word.between(start, end)) : std::nullopt;
            if (!graphemes)
                continue;
            if (const auto found =
                    inContext(*graphemes, word.leftContext(start), word.rightContext(end))) {
                m_phonemes.append(m_phonemes.empty() || found->empty() ? "" : " ").append(*found);
                return end;
            }
        }
        return std::nullopt;
    }

    std::optional<Record> findGraphemes(std::string_view graphemes) const
    {
        const Record root = m_table.root();
        const std::uint32_t count = countUpTo(root, graphemes);
        if (count == 0 || m_table.key(m_table.child(root, count - 1)) != graphemes)
            return std::nullopt;
        return m_table.child(root, count - 1);
    }

    Phonemes inContext(Record graphemes, std::string_view left, std::string_view right) const
    {
        return mostSpecific(graphemes, left, [&](Record leftContext) {
            return mostSpecific(leftContext, right, [&](Record rightContext) {
                return m_table.isNode(rightContext) ? Phonemes() : m_table.phonemes(rightContext);
            });
        });
    }

    /// What the child with the longest key that starts `context` yields, else the next shorter,
    /// and last the record's own phonemes.
    template <typename Yield>
    Phonemes mostSpecific(Record record, std::string_view context, Yield yield) const
    {
        // The prefixes of a text sort before it, the shortest first.
        for (std::uint32_t index = countUpTo(record, context); index-- > 0;) {
            const Record child = m_table.child(record, index);
            const std::string_view key = m_table.key(child);
            if (context.substr(0, key.size()) != key)
                continue;
            if (const Phonemes found = yield(child))
                return found;
        }
        return m_table.phonemes(record);
    }

    /// The number of children whose keys do not sort behind `text`.
    std::uint32_t countUpTo(Record record, std::string_view text) const
    {
        std::uint32_t low = 0;
        for (std::uint32_t high = m_table.childCount(record); low < high;) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (m_table.key(m_table.child(record, middle)) <= text)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    const G2pTable &m_table;
    const bool m_strict;
    std::string m_phonemes;
};

} // namespace

std::optional<std::string> findPhonemes(const G2pTable &table, std::string_view text, bool strict)
{
    const auto lower = lowerCase(text);
    return lower ? Search(table, strict).run(*lower) : std::nullopt;
}

} // namespace lumofw
