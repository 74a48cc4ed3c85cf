#include "platform/autostart.h"
#include "platform/instance_lock.h"
#include "platform/linux/desktop_entry.h"
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace platform;

namespace {

/// A folder with an xdg-open of our own, which writes down how it was called.
class Shell : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = fs::temp_directory_path() / "shell-XXXXXX";
        folder = fs::canonical(mkdtemp(pattern.data()));
        setenv("PATH", (folder.string() + ":/usr/bin:/bin").c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        recorder("xdg-open");
    }

    void TearDown() override { fs::remove_all(folder); }

    fs::path file(const std::string &name, const std::string &content)
    {
        std::ofstream(folder / name) << content;
        fs::permissions(folder / name, fs::perms::owner_all);
        return folder / name;
    }

    fs::path recorder(const std::string &name)
    {
        return file(name,
                    "#!/bin/sh\ncd \"$XDG_CONFIG_HOME\"\n"
                    "printf '[%s]' \"${0##*/}\" \"$@\" >part && mv part call\nexec sleep 5\n");
    }

    std::string nextCall()
    {
        for (int tries = 0; tries < 3000 && !fs::exists(folder / "call"); ++tries)
            std::this_thread::sleep_for(10ms);
        std::string call;
        std::getline(std::ifstream(folder / "call"), call);
        fs::remove(folder / "call");
        return call;
    }

    fs::path folder;
};

TEST_F(Shell, OpensDocumentsAndFoldersWithoutInterpretingTheirNames)
{
    const fs::path document = file("a $(b); \"ä\".txt", "marked executable, but a letter");
    ASSERT_TRUE(shellOpen(document));
    EXPECT_EQ(nextCall(), "[xdg-open][" + document.string() + "]");

    ASSERT_TRUE(shellExplore(folder));
    EXPECT_EQ(nextCall(), "[xdg-open][" + folder.string() + "]");
}

TEST_F(Shell, StartsProgramsAndFollowsShortcuts)
{
    ASSERT_TRUE(shellOpen(recorder("my game")));
    EXPECT_EQ(nextCall(), "[my game]");

    ASSERT_TRUE(shellStart(folder / "my game", {"-p", "$a; b"}));
    EXPECT_EQ(nextCall(), "[my game][-p][$a; b]");

    ASSERT_TRUE(shellOpen(file("game.desktop", R"([Desktop Entry]
#Exec=comment
Exec = "my game"  %U --level "a \\"b\\" \\$c" "" 100%%
[Desktop Action other]
Exec=other
)")));
    EXPECT_EQ(nextCall(), "[my game][--level][a \"b\" $c][][100%]");

    ASSERT_TRUE(shellOpen(file("news.desktop", "[Desktop Entry]\nType=Link\nURL=https://a.test/")));
    EXPECT_EQ(nextCall(), "[xdg-open][https://a.test/]");
}

TEST_F(Shell, ReportsWhatCannotBeOpened)
{
    EXPECT_EQ(shellOpen(folder / "missing").error().code, ENOENT);
    EXPECT_EQ(shellExplore(folder / "xdg-open").error().code, ENOTDIR);
    for (const std::string line :
         {"Exec=uninstalled", "Exec=xdg-open \"a", "Exec=\"\\\\", "Exec=%", ""})
        EXPECT_FALSE(shellOpen(file("bad.desktop", "[Desktop Entry]\n" + line))) << line;
}

TEST_F(Shell, AutostartEntryKeepsAnAwkwardPath)
{
    const std::string program = "/opt/my \"$HOME\" 100%f `ä`\\\n/switch";
    ASSERT_TRUE(setAutostartEntry("Name", program, "--minimized"));
    const fs::path entry = folder / "autostart/Name.desktop";
    EXPECT_EQ(DesktopEntry(entry).command(), (std::vector<std::string>{program, "--minimized"}));

    EXPECT_TRUE(hasAutostartEntry("Name"));
    std::ofstream(entry, std::ios::app) << "Hidden=true\n";
    EXPECT_FALSE(hasAutostartEntry("Name"));
}

TEST_F(Shell, StartedProgramDoesNotInheritTheInstanceLock)
{
    auto first = tryLockInstance("name");
    ASSERT_TRUE(*first);
    EXPECT_FALSE(*tryLockInstance("name"));
    EXPECT_TRUE(*tryLockInstance("other name"));

    ASSERT_TRUE(shellExplore(folder));
    nextCall();
    first->reset();
    EXPECT_TRUE(*tryLockInstance("name"));
}

} // namespace
