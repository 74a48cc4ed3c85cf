#include "lumofw/lang/g2p_file.h"

#include "lumofw/base/bytes.h"
#include "lumofw/base/file.h"
#include "lumofw/base/trace.h"

namespace lumofw {
namespace {

constexpr std::uint32_t supportedVersion = 1;
constexpr char readingFailed[] = "Reading file \"%s\" failed.";

struct Header
{
    static constexpr std::size_t size = 24;

    explicit Header(std::string_view bytes)
        : magic(bytes.substr(0, 4))
        , version(fromLittleEndian(bytes.substr(4, 2)))
        , dataSize(fromLittleEndian(bytes.substr(8, 4)))
        , textSize(fromLittleEndian(bytes.substr(12, 4)))
        , root(fromLittleEndian(bytes.substr(16, 4)))
        , longestEntry(fromLittleEndian(bytes.substr(20, 2)))
    {}

    std::string magic;
    std::uint32_t version;
    std::uint32_t dataSize;
    std::uint32_t textSize;
    std::uint32_t root;
    std::uint32_t longestEntry;
};

int kilobytes(std::uint64_t bytes)
{
    return static_cast<int>((bytes + 512) / 1024);
}

int fail(const char *format, const char *name)
{
    LUMOFW_LOG_ERROR(g2pTag, format, name);
    return LUMOFW_ERROR_IO;
}

} // namespace

int loadG2pFile(const char *path, G2pTable &table)
{
    LUMOFW_LOG_DEBUG(g2pTag, "Loading G2P from \"%s\"", path);
    const FilePtr file(lumofw_fopen(path, "rb"));
    if (!file)
        return fail("File \"%s\" not found.", path);
    return statusOf([&] { return readG2pFile(file.get(), path, table); });
}

int readG2pFile(std::FILE *file, const char *name, G2pTable &table)
{
    const auto headerBytes = readBytes(file, Header::size);
    if (!headerBytes)
        return fail(readingFailed, name);
    const Header header(*headerBytes);
    if (header.magic == "BP2G")
        return fail("Wrong endianness in G2P file \"%s\".", name);
    if (header.magic != "G2PB")
        return fail("Invalid G2P file: \"%s\".", name);
    if (header.version != supportedVersion)
        return fail("Unsupported G2P version in file \"%s\".", name);

    auto data = readBytes(file, header.dataSize);
    if (!data)
        return fail(readingFailed, name);
    auto checked = G2pTable::fromData(std::move(*data), header.root, header.longestEntry);
    if (!checked)
        return fail("Invalid data in file \"%s\".", name);

    table = std::move(*checked);
    LUMOFW_LOG_DEBUG(g2pTag, "Data size %d kB. Search structure size %d kB.",
                     kilobytes(header.textSize), kilobytes(header.dataSize - header.root));
    return LUMOFW_OK;
}

} // namespace lumofw
