#include "lumofw/lang/g2p.h"
#include "lumofw/lang/g2p_file.h"
#include "lumofw/lang/init.h"
#include "lumofw/support/framework.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace testing;

namespace {

std::string fields(std::initializer_list<std::size_t> numbers)
{
    std::string bytes;
    for (const std::size_t number : numbers) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

std::string fileOf(const std::string &texts, const std::string &nodes)
{
    constexpr std::size_t longestEntry = 3;
    return "G2PB"
           + fields({1, texts.size() + nodes.size(), texts.size(), texts.size(), longestEntry})
           + texts + nodes;
}

/// An entry when it has no children, else a node.
struct Tree
{
    const char *key;
    const char *phonemes;
    std::vector<Tree> children = {};
};

class FileBuilder
{
public:
    std::string build(const Tree &root)
    {
        add(root);
        m_texts.resize(textSize);
        return fileOf(m_texts, m_nodes);
    }

private:
    static constexpr std::size_t textSize = 320;

    std::size_t store(const std::string &bytes)
    {
        m_texts += bytes;
        return m_texts.size() - bytes.size();
    }

    std::size_t add(const Tree &tree)
    {
        const auto text = [this](const char *s) { return s ? store(s + std::string(1, '\0')) : 0; };
        const std::string head = fields({text(tree.key), text(tree.phonemes)});
        if (tree.children.empty())
            return store(head);

        const std::size_t node = m_nodes.size();
        m_nodes += head + fields({tree.children.size()}) + std::string(4 * tree.children.size(), 0);
        std::size_t slot = node + 12;
        for (const Tree &child : tree.children)
            m_nodes.replace(std::exchange(slot, slot + 4), 4, fields({add(child)}));
        return textSize + node;
    }

    std::string m_texts;
    std::string m_nodes;
};

// clang-format off
const Tree sample{"", nullptr, {
    {"a", "A"},
    {"aaaa", "TOO-LONG"},
    {"ab", nullptr, {{"<", "AB"}}},
    {"b", "B", {
        {"", nullptr, {{"a", "B-A"}, {"a>", "B-A-END"}, {"h", "DEEP", {{"", "DEEPER"}}}}},
        {"a", "A-B", {{">", "A-B-END"}}},
        {"aä", nullptr, {{"a", "ÄA-B-A"}}},
    }},
    {"h", ""},
    {"yks", "1"},
    {"ä", "AE"},
}};
// clang-format on

struct G2p : Test
{
    ~G2p() override { std::filesystem::remove(std::filesystem::u8path(path)); }

    void write(const std::string &bytes) const
    {
        std::ofstream(std::filesystem::u8path(path), std::ios::binary) << bytes;
    }

    lumofw::G2pPtr open(const std::string &bytes) const
    {
        write(bytes);
        lumofw_g2p_register("fi", nullptr, path.c_str());
        return lumofw::G2pPtr(lumofw_g2p_open("fi", nullptr));
    }

    void expectRefusal(const std::string &line) const
    {
        lumofw::G2pTable table;
        EXPECT_EQ(lumofw::loadG2pFile(path.c_str(), table), -11);
        EXPECT_THAT(support::takeTrace(), ElementsAre(HasSubstr("LumofwLang/G2P: Error: " + line)));
    }

    support::BaseLayer base;
    support::Layer language{lumofw_lang_init, lumofw_lang_deinit};
    const std::string path = std::filesystem::temp_directory_path().u8string() + "/ääntö.g2p";
    const std::string sampleFile = FileBuilder().build(sample);
    const lumofw::StringPtr out{lumofw_string_new()};
};

TEST_F(G2p, TakesTheLongestGraphemesAndTheMostSpecificContext)
{
    const std::tuple<const char *, const char *, int> cases[] = {
        {"ÄAh", "AE A", 0},
        {"aaaa", "A A A A", 0},
        {"ab", "AB", 0},
        {"aab", "A A A-B-END", 0},
        {"aaba", "A A A-B A", 0},
        {"äaba", "AE A ÄA-B-A A", 0},
        {"äab", "AE A A-B-END", 0},
        {"ba", "B-A-END A", 0},
        {"baa", "B-A A A", 0},
        {"bh", "B", 0},
        {"a ab\tba", "A AB B-A-END A", -9},
        {"aöa", "A A", -9},
        {"1", "1", -9},
        {"", "", 0},
    };
    const lumofw::G2pPtr engine = open(sampleFile);
    ASSERT_NE(engine, nullptr);
    for (const auto &[text, phonemes, strictStatus] : cases) {
        EXPECT_EQ(lumofw_g2p_convert(engine.get(), text, out.get(), 0), 0) << text;
        EXPECT_STREQ(lumofw_string_text(out.get()), phonemes) << text;
        EXPECT_EQ(lumofw_g2p_convert(engine.get(), text, out.get(), LUMOFW_G2P_STRICT),
                  strictStatus)
            << text;
    }
    for (const char *text : {"a\xE4", "a😀"})
        EXPECT_EQ(lumofw_g2p_convert(engine.get(), text, out.get(), 0), -9);
}

TEST_F(G2p, OpensOnlyWhatIsRegisteredForAKnownLanguage)
{
    const auto opens = [](const char *code, const char *variant) {
        return lumofw::G2pPtr(lumofw_g2p_function.open(code, variant)) != nullptr;
    };
    write(sampleFile);
    EXPECT_EQ(lumofw_g2p_register("fi", "savo", path.c_str()), 0);
    EXPECT_EQ(lumofw_g2p_register("sv", nullptr, path.c_str()), 0);
    EXPECT_EQ(lumofw_g2p_register(nullptr, nullptr, path.c_str()), -2);
    EXPECT_TRUE(opens("fi", "savo"));
    EXPECT_FALSE(opens("fi", nullptr));
    EXPECT_FALSE(opens("sv", nullptr));
    EXPECT_EQ(lumofw_g2p_register("fi", "savo", nullptr), 0);
    EXPECT_FALSE(opens("fi", "savo"));
}

TEST_F(G2p, RefusesAFaultyHeader)
{
    expectRefusal("File \"" + path + "\" not found.");
    const auto patched = [this](std::size_t at, const std::string &bytes) {
        return std::string(sampleFile).replace(at, bytes.size(), bytes);
    };
    const std::pair<std::string, const char *> cases[] = {
        {sampleFile.substr(0, 23), "Reading file"},
        {sampleFile.substr(0, sampleFile.size() - 1), "Reading file"},
        {patched(8, fields({0xFFFFFFFF})), "Reading file"},
        {patched(0, "BP2G"), "Wrong endianness"},
        {patched(0, "RIFF"), "Invalid G2P file"},
        {patched(4, "\x02"), "Unsupported G2P version"},
        {patched(16, fields({sampleFile.size() - 24 - 11})), "Invalid data"},
        {patched(16, fields({0xFFFFFFFC})), "Invalid data"},
    };
    for (const auto &[bytes, line] : cases) {
        write(bytes);
        expectRefusal(line);
    }
}

TEST_F(G2p, RefusesWhatPointsOutsideItsRegion)
{
    // The texts "a", "b" and an invalid one, an entry at 8, and an unterminated text at 16.
    const auto texts = [](std::size_t key, std::size_t phonemes) {
        return std::string("a\0b\0\xFF\0\0\0", 8) + fields({key, phonemes}) + "tail";
    };
    const std::string root = fields({0, 0, 1, 8});
    ASSERT_NE(open(fileOf(texts(0, 2), root)), nullptr);

    const std::pair<const char *, std::string> cases[] = {
        {"key beyond the data", fileOf(texts(0xFFFFFFFF, 2), root)},
        {"phonemes among the nodes", fileOf(texts(0, 20), root)},
        {"unterminated text", fileOf(texts(0, 16), root)},
        {"invalid UTF-8", fileOf(texts(0, 4), root)},
        {"too many children", fileOf(texts(0, 2), fields({0, 0, 2, 8}))},
        {"child count that wraps", fileOf(texts(0, 2), fields({0, 0, 0x40000001, 8}))},
        {"entry across the border", fileOf(texts(0, 2), fields({0, 0, 1, 16}))},
        {"node across the end", fileOf(texts(0, 2), fields({0, 0, 1, 28}))},
        {"faulty grandchild", fileOf(texts(0, 2), fields({0, 0, 1, 36, 0, 0, 1, 0xFFFFFFF8}))},
        {"unsorted keys", FileBuilder().build({"", nullptr, {{"b", "B"}, {"a", "A"}}})},
    };
    for (const auto &[fault, bytes] : cases) {
        SCOPED_TRACE(fault);
        write(bytes);
        expectRefusal("Invalid data in file \"" + path + "\".");
    }
}

TEST_F(G2p, SurvivesANodeThatIsItsOwnChild)
{
    constexpr std::size_t count = 5000;
    std::string root = fields({0, 2, count});
    for (std::size_t i = 0; i < count; ++i)
        root += fields({4});
    const lumofw::G2pPtr engine = open(fileOf(std::string("a\0X\0", 4), root));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(lumofw_g2p_convert(engine.get(), "aaa", out.get(), 0), 0);
    EXPECT_STREQ(lumofw_string_text(out.get()), "X X X");
}

} // namespace
