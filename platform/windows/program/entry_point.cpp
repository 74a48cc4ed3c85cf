#include "platform/windows/handle.h"
#include "platform/windows/text.h"

#include <shellapi.h>

#include <cstdlib>
#include <vector>

/// The program's main(), which the build renames.
int programMain(int argc, char **argv);

/// Hands the arguments over in UTF-8. The usual entry point converts them to the ANSI code page,
/// which loses every letter that it lacks.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    int count = 0;
    const platform::Owned<wchar_t **, LocalFree> wide(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!wide)
        return EXIT_FAILURE;

    std::vector<std::string> arguments(count);
    std::vector<char *> pointers(count + 1);
    for (int i = 0; i < count; ++i) {
        arguments[i] = platform::toUtf8(wide.get()[i]);
        pointers[i] = arguments[i].data();
    }
    return programMain(count, pointers.data());
}
