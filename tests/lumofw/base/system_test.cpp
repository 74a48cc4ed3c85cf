#include "lumofw/base/clock.h"
#include "lumofw/base/file.h"
#include "lumofw/base/sync.h"
#include "lumofw/base/trace.h"
#include "lumofw/support/framework.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <regex>
#include <thread>

using namespace testing;

namespace {

struct Trace : Test
{
    /// The lines that a message gives, without their time.
    static std::vector<std::string> linesFor(const std::string &message, int level = 4,
                                             const char *file = nullptr)
    {
        lumofw_log("Tag", level, file, 12, "%s", message.c_str());
        auto lines = support::takeTrace();
        for (std::string &line : lines)
            line = std::regex_replace(line, std::regex(R"(\d\d:\d\d:\d\d\.\d{3})"), "hh:mm:ss.mmm");
        return lines;
    }

    const std::string prefix = "hh:mm:ss.mmm: Tag: Warn: ";
    support::BaseLayer base;
};

TEST_F(Trace, WritesOneLineWithItsPrefix)
{
    EXPECT_THAT(linesFor("sää\n\n\n"), ElementsAre(prefix + "sää\n"));
    EXPECT_THAT(linesFor("x", 6, "a.cpp"), ElementsAre("a.cpp(12): hh:mm:ss.mmm: Tag: FATAL: x\n"));
    EXPECT_THAT(linesFor("x", 0), IsEmpty());
    EXPECT_THAT(linesFor("x", 7), IsEmpty());
    EXPECT_THAT(linesFor("s\xE4\xE4"), IsEmpty());
}

TEST_F(Trace, CutsALongLineBetweenCharacters)
{
    const std::string filler(1022 - prefix.size(), 'x');
    EXPECT_THAT(linesFor(filler), ElementsAre(prefix + filler + '\n'));
    EXPECT_THAT(linesFor(filler + "yz"), ElementsAre(prefix + filler + 'y'));
    EXPECT_THAT(linesFor(filler + "€"), ElementsAre(prefix + filler + '\n'));
    EXPECT_THAT(linesFor("x", 4, std::string(2000, 'f').c_str()),
                ElementsAre(std::string(1023, 'f')));
}

TEST_F(Trace, SuppressedLinesCostNothing)
{
    int evaluated = 0;
    LUMOFW_LOG_VERBOSE("Tag", "%d", ++evaluated);
    LUMOFW_LOG_INFO("Tag", "%d", ++evaluated);
    EXPECT_THAT(support::takeTrace(), ElementsAre(EndsWith(": Tag: Info: 1\n")));
}

TEST(Semaphore, CountsAndFailsOnceClosed)
{
    LumofwSemaphore semaphore;
    ASSERT_EQ(lumofw_sem_create(&semaphore, 1), 0);
    EXPECT_EQ(lumofw_sem_post(&semaphore), 0);
    EXPECT_EQ(lumofw_sem_wait(&semaphore), 0);
    EXPECT_EQ(lumofw_sem_wait(&semaphore), 0);

    std::thread waiter([&] { EXPECT_EQ(lumofw_sem_wait(&semaphore), -7); });
    lumofw_sem_destroy(&semaphore);
    waiter.join();
    EXPECT_EQ(lumofw_sem_wait(&semaphore), -7);
}

TEST(Mutex, ExcludesOthersButNotItsHolder)
{
    LumofwMutex mutex;
    lumofw_mutex_init(&mutex);
    int total = 0;
    const auto count = [&] {
        for (int i = 0; i < 10000; ++i) {
            const std::lock_guard outer(mutex);
            lumofw_mutex_lock(&mutex);
            ++total;
            lumofw_mutex_unlock(&mutex);
        }
    };
    std::thread other(count);
    count();
    other.join();
    lumofw_mutex_destroy(&mutex);
    EXPECT_EQ(total, 20000);
}

TEST(LocalTime, CountsWeekdaysFromMonday)
{
    LumofwDateTime now{};
    ASSERT_EQ(lumofw_local_time(&now), 0);
    std::tm noon{};
    noon.tm_year = now.year - 1900;
    noon.tm_mon = now.month - 1;
    noon.tm_mday = now.day;
    noon.tm_hour = 12;
    EXPECT_NEAR(std::difftime(std::mktime(&noon), std::time(nullptr)), 0, 15 * 3600);
    EXPECT_EQ(now.weekday, noon.tm_wday == 0 ? 6 : noon.tm_wday - 1);
    EXPECT_EQ(lumofw_local_time(nullptr), -2);
}

TEST(File, OpensByUtf8Path)
{
    const auto path =
        std::filesystem::temp_directory_path() / std::filesystem::u8path("ääni €.txt");
    EXPECT_TRUE(lumofw::FilePtr(lumofw_fopen(path.u8string().c_str(), "wb")));
    EXPECT_TRUE(std::filesystem::remove(path));

    EXPECT_EQ(lumofw_fopen(path.u8string().c_str(), "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(lumofw_fopen("\xE4.txt", "wb"), nullptr);
}

} // namespace
