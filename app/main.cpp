/*
 * Turns the command line into one desktop run. A parse error or a help request ends the program
 * early; otherwise the levels are registered before the run starts, and the run's status becomes
 * the exit code.
 */
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "levels/RegisterLevels.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::string program = argc > 0 ? argv[0] : "ballnet";
    app::CommandLine commandLine;
    // With argc 0 there is no program name to skip, so the offset is 0 and the list is empty.
    if (!commandLine.parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), commandLine.error().c_str(),
                     app::CommandLine::usage(program).c_str());
        return app::DesktopRun::kBadArgument;
    }
    if (commandLine.options().help) {
        std::fputs(app::CommandLine::usage(program).c_str(), stdout);
        return app::DesktopRun::kOk;
    }

    app::Options options = commandLine.options();
    if (options.assetDir.empty()) options.assetDir = BALLNET_DEMO_ASSETS;
    registerLevels();
    const int status = app::DesktopRun(options).run();
    // The run can report a bad argument that parsing let through, so the usage text is printed
    // here too.
    if (status == app::DesktopRun::kBadArgument) std::fputs(app::CommandLine::usage(program).c_str(), stderr);
    return status;
}
