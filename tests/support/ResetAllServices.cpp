/*
 * Defines the reset for binaries linking both layers: engine first, then runtime.
 */
#include "engine/platform/EngineServices.h"
#include "runtime/util/RuntimeServices.h"
#include "tests/support/ServicesTest.h"

void ServicesTest::resetServices()
{
    eng::resetEngineServices();
    resetRuntimeServices();
}
