#include "platform/autostart.h"
#include "platform/c_runtime.h"
#include "platform/data_protection.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "steps.h"

#include <cerrno>

using namespace platform;

namespace {

TEST(StorageContract, TheUserHasAFolderForData)
{
    const Result<fs::path> folder = applicationDataFolder();
    ASSERT_TRUE(succeeded(folder));
    EXPECT_TRUE(folder->is_absolute());
}

TEST(StorageContract, AStreamOpensUnderAnyName)
{
    const fs::path file = freshFolder() / fs::u8path("ääni 😀.wav");
    EXPECT_EQ(openStream(file, "rb").error().code, ENOENT);

    const Result<std::FILE *> stream = openStream(file, "wb");
    ASSERT_TRUE(succeeded(stream));
    std::fputs("a\nb", *stream);
    EXPECT_TRUE(succeeded(flushToDisk(*stream)));
    EXPECT_EQ(contentOf(file), "a\nb");
    std::fclose(*stream);
}

TEST(StorageContract, LocalTimeIsThatOfTheCRuntime)
{
    const std::time_t moment = 1'700'000'000;
    Result<std::tm> local = localTime(moment);
    ASSERT_TRUE(succeeded(local));
    EXPECT_EQ(std::mktime(&*local), moment);
}

TEST(StorageContract, AnAutostartEntryComesAndGoes)
{
    EXPECT_FALSE(hasAutostartEntry("Contract"));
    EXPECT_TRUE(succeeded(setAutostartEntry("Contract", otherProcess(), "--minimized")));
    EXPECT_TRUE(hasAutostartEntry("Contract"));
    EXPECT_FALSE(hasAutostartEntry("Another"));
    EXPECT_TRUE(succeeded(removeAutostartEntry("Contract")));
    EXPECT_FALSE(hasAutostartEntry("Contract"));
    EXPECT_TRUE(succeeded(removeAutostartEntry("Contract")));
}

TEST(StorageContract, ProtectedDataIsReadBackUnlessAltered)
{
    const std::string secret("open\0sesame", 11);
    Result<std::string> data = protectData(secret);
    ASSERT_TRUE(succeeded(data));
    EXPECT_EQ(data->find("sesame"), std::string::npos);
    EXPECT_EQ(unprotectData(*data).valueOr(""), secret);

    data->back() ^= 1;
    EXPECT_FALSE(unprotectData(*data));
    EXPECT_FALSE(unprotectData("a token in the clear"));
    EXPECT_FALSE(unprotectData(""));
}

TEST(StorageContract, EveryFileHasANameAndADocumentAnIcon)
{
    const fs::path letter = freshFolder() / fs::u8path("Kirje äidille.txt");
    EXPECT_THAT(describeFile(letter).displayName, testing::StartsWith("Kirje äidille"));

    std::ofstream(letter) << "Hei";
    const FileInfo info = describeFile(letter);
    EXPECT_THAT(info.displayName, testing::StartsWith("Kirje äidille"));
    EXPECT_NE(info.typeName, "");
    EXPECT_EQ(int(info.icon.pixels.size()), info.icon.width * info.icon.height);
    EXPECT_FALSE(info.icon.pixels.empty() && info.icon.file.empty()
                 && info.icon.themeNames.empty());
}

} // namespace
