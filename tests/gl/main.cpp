#include "tests/gl/MesaModules.h"
#include "tests/gl/WindowProbe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

// Read by LeakSanitizer when the binary is built with it. SDL's desktop video driver opens
// D-Bus, and libdbus keeps its global tables until dbus_shutdown(), which SDL leaves to the
// program and nothing here should call.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    pinMesaModules();
    if (argc == 3 && std::strcmp(argv[1], kWindowProbeFlag) == 0) return runWindowProbe(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // LeakSanitizer's exit-time check stops every thread first, and about one exit in a hundred
    // its tracer crashes on a thread Mesa's GL driver is still ending ("Tracer caught signal 11").
    // Address checks stay on; leaks are checked by every other test binary.
    std::fflush(nullptr);
    std::_Exit(result);
#else
    return result;
#endif
}
