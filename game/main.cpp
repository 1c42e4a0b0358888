/*
 * Parses the arguments, answers a help request, and otherwise registers the levels and runs the
 * game.
 */
#include "game/CommandLine.h"
#include "game/DesktopRun.h"
#include "levels/RegisterLevels.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // argc may be 0; the argument range below is then empty.
    const std::string program = argc > 0 ? argv[0] : "ballnet";
    game::CommandLine commandLine;
    if (!commandLine.parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), commandLine.error().c_str(),
                     game::CommandLine::usage(program).c_str());
        return game::DesktopRun::kBadArgument;
    }
    // Looked at only after a successful parse, so --help beside a bad argument still ends as an
    // error.
    if (commandLine.options().help) {
        std::fputs(game::CommandLine::usage(program).c_str(), stdout);
        return game::DesktopRun::kOk;
    }

    game::Options options = commandLine.options();
    if (options.assetDir.empty()) options.assetDir = BALLNET_DEMO_ASSETS;
    registerLevels();
    const int status = game::DesktopRun(options).run();
    // run has already written the reason, so only the usage follows.
    if (status == game::DesktopRun::kBadArgument)
        std::fputs(game::CommandLine::usage(program).c_str(), stderr);
    return status;
}
