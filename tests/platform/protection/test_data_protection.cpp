#include "platform/data_protection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace platform;

namespace {

/// Returns the path of that user's key.
fs::path becomeUser(const std::string &name)
{
    const fs::path dataHome = fs::temp_directory_path() / name;
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    return dataHome / "Velmora" / "data-protection.key";
}

} // namespace

TEST(DataProtection, OnlyTheSameUserReadsItBack)
{
    const fs::path key = becomeUser("anna");
    const std::string data = *protectData("open sesame");
    EXPECT_EQ(data.find("sesame"), std::string::npos);
    EXPECT_NE(*protectData("open sesame"), data);
    EXPECT_EQ(*unprotectData(data), "open sesame");
    EXPECT_EQ(*unprotectData(*protectData("")), "");
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    becomeUser("bert");
    EXPECT_FALSE(unprotectData(data));
    EXPECT_TRUE(protectData("makes a key"));
    EXPECT_FALSE(unprotectData(data));
}

TEST(DataProtection, RefusesAlteredAndShortenedData)
{
    becomeUser("carla");
    const std::string data = *protectData("secret");
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::string altered = data;
        altered[i] ^= 1;
        EXPECT_FALSE(unprotectData(altered)) << i;
        EXPECT_FALSE(unprotectData(data.substr(0, i))) << i;
    }
}

TEST(DataProtection, ReplacesADamagedKey)
{
    const fs::path key = becomeUser("dora");
    const std::string before = *protectData("secret");
    fs::resize_file(key, 5);
    EXPECT_FALSE(unprotectData(before));
    EXPECT_EQ(*unprotectData(*protectData("again")), "again");
}
