// The linker routes the framework's allocations through this file, which fails each in turn. The
// sanitizers tell whether the failures leak.

#include "json_helpers.h"
#include "lumofw/base/init.h"
#include "lumofw/base/queue.h"
#include "lumofw/base/utf8_string.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

int allocationsUntilFailure = -1;

bool failsNow()
{
    return allocationsUntilFailure >= 0 && allocationsUntilFailure-- == 0;
}

/// Repeats `work`, failing a later allocation each time, until it needs no more. It has to report
/// failure exactly when an allocation failed.
template <typename Work>
void failEachAllocation(Work work)
{
    for (int allocation = 0;; ++allocation) {
        allocationsUntilFailure = allocation;
        const bool succeeded = work();
        const bool hadEnough = std::exchange(allocationsUntilFailure, -1) >= 0;
        ASSERT_EQ(succeeded, hadEnough) << "allocation " << allocation;
        if (hadEnough)
            return;
    }
}

TEST(MemoryFailure, GivesNoPartialJsonTree)
{
    // The reader is left out: json-parser does not survive every failure of its own allocations.
    const lumofw::JsonPtr tree = parsed(R"({"a":[1,"two",{"b":0.5}],"c":null,"d":true})");
    failEachAllocation([&] { return lumofw::JsonPtr(lumofw_json_copy(tree.get())) != nullptr; });
    failEachAllocation([] {
        return lumofw::JsonPtr(lumofw_json_build(8, 10, "a", 4, "x", 8, 9, 11, 9)) != nullptr;
    });
    failEachAllocation(
        [&] { return lumofw::JsonPtr(lumofw_json_serialize(tree.get())) != nullptr; });
}

TEST(MemoryFailure, LeavesAStringAsItWas)
{
    const lumofw::StringPtr string(lumofw_string_new_text("a-b"));
    failEachAllocation([&] {
        EXPECT_STREQ(lumofw_string_text(string.get()), "a-b");
        return lumofw_string_replace_all(string.get(), "-", "something much longer") == 0;
    });
}

TEST(MemoryFailure, UndoesALayerInitialisation)
{
    failEachAllocation([] { return lumofw_base_init(nullptr) == 0; });
    lumofw_base_deinit();
}

TEST(MemoryFailure, HandsAMessageBackToItsPoster)
{
    const lumofw::QueuePtr queue(lumofw_queue_create());
    int cleanups = 0;
    const LumofwMessageCleanup count = [](void *data) { ++*static_cast<int *>(data); };
    allocationsUntilFailure = 0;
    EXPECT_EQ(lumofw_queue_send(queue.get(), &cleanups, sizeof cleanups, nullptr, count), -1);
    EXPECT_EQ(cleanups, 1);
}

} // namespace

extern "C" {

void *__real_malloc(std::size_t size);
void *__real_calloc(std::size_t count, std::size_t size);
void *__real_realloc(void *block, std::size_t size);

void *__wrap_malloc(std::size_t size)
{
    return failsNow() ? nullptr : __real_malloc(size);
}

void *__wrap_calloc(std::size_t count, std::size_t size)
{
    return failsNow() ? nullptr : __real_calloc(count, size);
}

void *__wrap_realloc(void *block, std::size_t size)
{
    return failsNow() ? nullptr : __real_realloc(block, size);
}
}
