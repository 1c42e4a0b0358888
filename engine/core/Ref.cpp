/*
 * Hands the object's reference to the current pool, then returns the object.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace eng {

Ref* Ref::autorelease()
{
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace eng
