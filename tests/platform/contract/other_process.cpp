// Usage: other_process REPORT (arguments TEXT... | lock NAME | broadcast NAME)
// The second process of a contract test. It writes what came of its task into the file REPORT.

#include "platform/broadcast.h"
#include "platform/instance_lock.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (argc < 4)
        return EXIT_FAILURE;
    const std::string task = argv[2];

    std::string outcome;
    if (task == "lock") {
        // Never given back, as in a crash.
        outcome = platform::tryLockInstance(argv[3])->release() ? "taken" : "refused";
    } else if (task == "broadcast") {
        outcome = platform::broadcast(argv[3]) ? "sent" : "failed";
    } else {
        for (int i = 3; i < argc; ++i)
            outcome += '[' + std::string(argv[i]) + ']';
    }

    const fs::path part = fs::u8path(argv[1] + std::string(".part"));
    std::ofstream(part, std::ios::binary) << outcome;
    fs::rename(part, fs::u8path(argv[1]));
    std::_Exit(EXIT_SUCCESS);
}
