#include "tests/gl/MesaModules.h"

#include <dlfcn.h>

namespace {

constexpr const char* kModules[] = {
    "libEGL_mesa.so.0",
    "libGLX_mesa.so.0",
    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
    "swrast_dri.so",
};

} // namespace

void pinMesaModules()
{
    // A module that is not there is simply not pinned: not every machine has all of them.
    for (const char* module : kModules)
        dlopen(module, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}
