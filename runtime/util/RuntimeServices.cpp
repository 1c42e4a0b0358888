/*
 * Forwards the reset to the shared node factory's own `reset`.
 */
#include "runtime/util/RuntimeServices.h"

#include "runtime/nodes/LHNodeFactory.h"

void resetRuntimeServices()
{
    LHNodeFactory::instance().reset();
}
