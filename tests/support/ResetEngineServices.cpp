/*
 * Defines the reset for binaries that link the engine without the runtime.
 */
#include "engine/platform/EngineServices.h"
#include "tests/support/ServicesTest.h"

void ServicesTest::resetServices()
{
    eng::resetEngineServices();
}
