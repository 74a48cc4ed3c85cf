#include "platform/elevation.h"
#include "platform/file_info.h"
#include "platform/windows/handle.h"
#include "platform/windows/text.h"
#include "tests/platform/contract/steps.h"

using namespace platform;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// The resources of a program.
class Resources : public testing::TestWithParam<std::string>
{
protected:
    std::string_view resource(const wchar_t *type, int id, WORD language = 0) const
    {
        const HRSRC found = FindResourceExW(module.get(), type, MAKEINTRESOURCEW(id), language);
        if (!found)
            return {};
        return {static_cast<const char *>(LockResource(LoadResource(module.get(), found))),
                SizeofResource(module.get(), found)};
    }

    /// Strings are stored sixteen to a block, each behind its length.
    std::string string(int id, WORD language) const
    {
        const auto *entry =
            reinterpret_cast<const wchar_t *>(resource(RT_STRING, id / 16 + 1, language).data());
        for (int i = 0; entry && i < id % 16; ++i)
            entry += *entry + 1;
        return entry ? toUtf8({entry + 1, *entry}) : "";
    }

    std::string versionText(const std::wstring &name) const
    {
        std::vector<char> block(GetFileVersionInfoSizeW(file.c_str(), nullptr));
        void *text = nullptr;
        UINT length = 0;
        const std::wstring path = LR"(\StringFileInfo\040904B0\)" + name;
        if (!GetFileVersionInfoW(file.c_str(), 0, DWORD(block.size()), block.data())
            || !VerQueryValueW(block.data(), path.c_str(), &text, &length))
            return {};
        return toUtf8(static_cast<const wchar_t *>(text));
    }

    const fs::path file = fs::u8path(PROGRAM_FOLDER) / (GetParam() + ".exe");
    const Owned<HMODULE, FreeLibrary> module{
        LoadLibraryExW(nativePath(file).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
};

INSTANTIATE_TEST_SUITE_P(Programs, Resources, testing::Values("lumoswitch", "lumoupdate"));

TEST_P(Resources, HoldTheIconTheVersionTheFolderNameAndTheManifest)
{
    ASSERT_TRUE(module);
    EXPECT_NE(resource(RT_GROUP_ICON, 1), "");
    EXPECT_EQ(versionText(L"ProductVersion"), PROGRAM_VERSION);
    EXPECT_EQ(versionText(L"OriginalFilename"), GetParam() + ".exe");

    EXPECT_EQ(string(102, 0x0409), "Shortcuts");
    EXPECT_EQ(string(102, 0x040B), "Pikakuvakkeet");
    EXPECT_EQ(string(102, 0x041D), "Genvägar");
    EXPECT_EQ(string(102, 0x0407), "Verknüpfungen");

    EXPECT_THAT(std::string(resource(RT_MANIFEST, 1)),
                HasSubstr(R"(level="asInvoker" uiAccess="false")"));
    const std::wstring source = nativePath(file);
    ACTCTXW manifest{};
    manifest.cbSize = sizeof manifest;
    manifest.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    manifest.lpSource = source.c_str();
    manifest.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    EXPECT_NE(CreateActCtxW(&manifest), INVALID_HANDLE_VALUE);
}

TEST(Shell, AnIconHasItsTransparency)
{
    std::vector<std::uint32_t> alphas = describeFile(otherProcess()).icon.pixels;
    for (std::uint32_t &pixel : alphas)
        pixel >>= 24;
    EXPECT_THAT(alphas, Contains(0x00));
    EXPECT_THAT(alphas, Contains(0xFF));
}

TEST(Shell, ReadsAnyPathFromAFolderDescriptionThatItHides)
{
    const fs::path description = freshFolder() / "desktop.ini";
    const std::string icon = R"(C:\Jyväskylä Ж\lumoswitch.exe,0)";
    std::ofstream(description) << "[.ShellClassInfo]\nIconResource=" << icon << '\n';
    for (int start = 0; start < 2; ++start) {
        applyFolderDescription(description);
        wchar_t value[100];
        GetPrivateProfileStringW(L".ShellClassInfo", L"IconResource", L"", value, std::size(value),
                                 description.c_str());
        EXPECT_EQ(toUtf8(value), icon);
    }
    EXPECT_TRUE(GetFileAttributesW(description.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(GetFileAttributesW(description.parent_path().c_str()) & FILE_ATTRIBUTE_SYSTEM);
}

TEST(Shell, StartsAProgramElevated)
{
    const fs::path report = freshFolder() / "report";
    ASSERT_TRUE(
        succeeded(startElevated(otherProcess(), {report.u8string(), "arguments", "--tray"})));
    EXPECT_EQ(reportIn(report), "[--tray]");
}

} // namespace
