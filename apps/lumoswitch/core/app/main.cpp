#include "core/app/application.h"
#include "core/app/commandline.h"
#include "core/app/instance.h"
#include "core/app/runtime.h"
#include "core/log.h"

#include <QTextCodec>

int main(int argc, char **argv)
{
    // Arguments and file names keep all their letters even when the system's locale is not set up.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    Instance instance;
    Runtime runtime;
    try {
        // Claimed this early so that the log holds the whole start-up. Asking for help must leave
        // the log of the last run alone.
        if (CommandLine().startsProgram(QStringList(argv, argv + argc)))
            instance.claim();

        runtime.start();
        return Application(argc, argv).start(instance);
    } catch (const std::exception &) {
        LOG_ERROR("Exception");
        return EXIT_FAILURE;
    }
}
