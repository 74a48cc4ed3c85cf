#include "platform/broadcast.h"
#include "platform/com.h"
#include "platform/installer.h"
#include "platform/instance_lock.h"
#include "platform/shell.h"
#include "steps.h"

#include <atomic>

using namespace platform;

namespace {

class ProcessContract : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(succeeded(initialiseCom())); }
    void TearDown() override { uninitialiseCom(); }

    static std::string inOtherProcess(std::vector<std::string> task)
    {
        const fs::path report = freshFolder() / "report";
        task.insert(task.begin(), report.u8string());
        const Result<> started = shellStart(otherProcess(), task);
        return started ? reportIn(report) : started.error().text;
    }
};

TEST_F(ProcessContract, EachArgumentArrivesAsItIsGiven)
{
    EXPECT_EQ(inOtherProcess({"arguments", "-t", "Hyvää päivää Ж 😀", "", "*", R"(a"b \" c)",
                              R"(C:\my folder\)", R"(\\host\)", "$HOME; `x` & y"}),
              R"([-t][Hyvää päivää Ж 😀][][*][a"b \" c][C:\my folder\][\\host\][$HOME; `x` & y])");
}

TEST_F(ProcessContract, AnInstallerGetsItsParameters)
{
    const fs::path folder = freshFolder();
    const fs::path installer = folder / otherProcess().filename();
    fs::copy_file(otherProcess(), installer);
    const fs::path report = folder / "report";
    ASSERT_TRUE(succeeded(startInstaller(installer, '"' + report.u8string()
                                                        + R"(" arguments /S  --to="a b" "" x;y)")));
    EXPECT_EQ(reportIn(report), "[/S][--to=a b][][x;y]");
}

TEST_F(ProcessContract, WhatIsMissingIsAnErrorWithAText)
{
    const fs::path missing = freshFolder() / "missing.exe";
    for (const Result<> &result : {shellStart(missing, {}), shellOpen(missing),
                                   shellExplore(missing), startInstaller(missing, "")}) {
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().code, 0);
        EXPECT_NE(result.error().text, "");
    }
}

TEST_F(ProcessContract, ANameIsHeldByOneProcessUntilItLetsGoOrEnds)
{
    auto lock = tryLockInstance("contract");
    ASSERT_TRUE(succeeded(lock));
    ASSERT_TRUE(*lock);
    EXPECT_EQ(inOtherProcess({"lock", "contract"}), "refused");
    EXPECT_EQ(inOtherProcess({"lock", "another"}), "taken");

    lock->reset();
    EXPECT_EQ(inOtherProcess({"lock", "contract"}), "taken");
    EXPECT_TRUE(eventually([] { return *tryLockInstance("contract") != nullptr; }));
}

TEST_F(ProcessContract, ABroadcastReachesThoseWhoListenForItsName)
{
    std::atomic_int first = 0, second = 0, other = 0;
    EXPECT_TRUE(succeeded(broadcast("Contract-Message")));
    auto firstListener = listenForBroadcast("Contract-Message", [&] { ++first; });
    const auto secondListener = listenForBroadcast("Contract-Message", [&] { ++second; });
    const auto otherListener = listenForBroadcast("Other-Message", [&] { ++other; });
    ASSERT_TRUE(firstListener && secondListener && otherListener);

    EXPECT_EQ(inOtherProcess({"broadcast", "Contract-Message"}), "sent");
    EXPECT_TRUE(eventually([&] { return first == 1 && second == 1; }));

    firstListener->reset();
    EXPECT_EQ(inOtherProcess({"broadcast", "Contract-Message"}), "sent");
    EXPECT_TRUE(eventually([&] { return second == 2; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 0);
}

} // namespace
