#pragma once

#include "../input/recording_filter.h"
#include "platform/result.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

/// For EXPECT_TRUE and ASSERT_TRUE, which then show the error.
template <typename T>
testing::AssertionResult succeeded(const platform::Result<T> &result)
{
    if (result)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.error().code << ' ' << result.error().text;
}

/// A new folder, with a name that no single code page can spell.
inline fs::path freshFolder()
{
    static int count = 0;
    const fs::path folder =
        fs::temp_directory_path() / fs::u8path("ä Ж " + std::to_string(++count));
    fs::create_directory(folder);
    return folder;
}

inline std::string contentOf(const fs::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline fs::path otherProcess()
{
    return fs::absolute(fs::u8path(OTHER_PROCESS));
}

/// Waits for the file that other_process writes. On Windows it may exist before it can be read.
inline std::string reportIn(const fs::path &file)
{
    std::string report;
    return eventually([&] { return !(report = contentOf(file)).empty(); }) ? report : "no report";
}
