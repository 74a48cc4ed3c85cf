#include "lumofw/base/module.h"
#include "lumofw/support/framework.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

using namespace testing;

namespace {

std::string calls;
std::string failingCall;

int record(const std::string &call)
{
    calls += call + ' ';
    return call == failingCall ? LUMOFW_ERROR_DEVICE : LUMOFW_OK;
}

/// Records "+a" and "-a" for its static init and deinit, "(a" and "a)" for those of a thread.
template <char Name, std::size_t DataSize>
struct Probe
{
    static constexpr char name[] = {Name, '\0'};
    static inline const LumofwModuleDescriptor module{
        name,     [](void *) { return record({'+', Name}); }, [] { record({'-', Name}); },
        DataSize, [] { return record({'(', Name}); },         [] { record({Name, ')'}); },
        DataSize,
    };
};

const LumofwModuleDescriptor &a = Probe<'a', 1>::module;
const LumofwModuleDescriptor &b = Probe<'b', 0>::module;
const LumofwModuleDescriptor &c = Probe<'c', sizeof(long double)>::module;
const LumofwModuleDescriptor *const list[] = {&a, &b, &c, nullptr};

struct Modules : Test
{
    Modules()
    {
        calls.clear();
        failingCall.clear();
        support::takeTrace();
    }
    ~Modules() override { lumofw_module_list_deinit(list); }
};

TEST_F(Modules, StartInOrderAndStopInReverseOnce)
{
    ASSERT_EQ(lumofw_module_list_init(list, nullptr), 0);
    ASSERT_EQ(lumofw_module_list_init(list, nullptr), 0);
    lumofw_module_list_deinit(list);
    lumofw_module_list_deinit(list);
    EXPECT_EQ(calls, "+a +b +c (a (b (c c) b) a) -c -b -a ");
    EXPECT_THAT(support::takeTrace(), IsEmpty());
    EXPECT_EQ(lumofw_module_list_init(nullptr, nullptr), -2);
}

TEST_F(Modules, FailureRollsBackWhatHadStarted)
{
    const std::array<const char *, 3> cases[] = {
        {"+a", "+a ", "Module a initialization failed (code -6)"},
        {"+c", "+a +b +c -b -a ", "Module c initialization failed (code -6)"},
        {"(c", "+a +b +c (a (b (c b) a) -c -b -a ",
         "Module c thread initialization failed (code -6)"},
    };
    for (const auto &[failing, expected, line] : cases) {
        calls.clear();
        failingCall = failing;
        EXPECT_EQ(lumofw_module_list_init(list, nullptr), -6);
        EXPECT_EQ(lumofw_thread_attach(list), -2);
        EXPECT_EQ(calls, expected);
        EXPECT_THAT(support::takeTrace(),
                    ElementsAre(HasSubstr(std::string("LumofwBase/Init: FATAL: ") + line)));
    }
}

TEST_F(Modules, ShareStaticDataAndKeepThreadDataApart)
{
    ASSERT_EQ(lumofw_module_list_init(list, nullptr), 0);
    *lumofw::staticData<char>(a) = 'x';
    *lumofw::threadData<char>(a) = 'y';
    EXPECT_EQ(*lumofw::staticData<long double>(c), 0);
    EXPECT_EQ(*lumofw::threadData<long double>(c), 0);

    std::thread([] {
        EXPECT_EQ(lumofw_module_tls_data(&c), nullptr);
        ASSERT_EQ(lumofw_thread_attach(list), 0);
        EXPECT_EQ(*lumofw::staticData<char>(a), 'x');
        EXPECT_EQ(std::exchange(*lumofw::threadData<char>(a), 'z'), 0);
        lumofw_thread_detach(list);
    }).join();
    EXPECT_EQ(*lumofw::threadData<char>(a), 'y');
}

TEST_F(Modules, ReportDataThatIsNotThere)
{
    const LumofwModuleDescriptor namesake = a;
    ASSERT_EQ(lumofw_module_list_init(list, nullptr), 0);
    EXPECT_EQ(lumofw_module_static_data(&namesake), nullptr);
    EXPECT_EQ(lumofw_module_tls_data(&namesake), nullptr);
    EXPECT_EQ(lumofw_module_tls_data(&b), nullptr);
    EXPECT_THAT(support::takeTrace(),
                ElementsAre(HasSubstr("Error: Static data of module a not found"),
                            HasSubstr("Error: TLS data of module a not found"),
                            HasSubstr("Error: Attempting to read non-existent TLS in module b")));
}

TEST_F(Modules, NeedAThreadLocalIndexOnlyForThreadData)
{
    const std::vector<std::array<const LumofwModuleDescriptor *, 2>> lists(100, {&a, nullptr});
    int status = 0;
    for (const auto &hungry : lists)
        status = lumofw_module_list_init(hungry.data(), nullptr);
    EXPECT_EQ(status, -3);

    calls.clear();
    const LumofwModuleDescriptor *const modest[] = {&b, nullptr};
    EXPECT_EQ(lumofw_module_list_init(modest, nullptr), 0);
    lumofw_module_list_deinit(modest);
    EXPECT_EQ(calls, "+b (b b) -b ");

    for (const auto &hungry : lists)
        lumofw_module_list_deinit(hungry.data());
    EXPECT_EQ(lumofw_module_list_init(list, nullptr), 0);
}

} // namespace
