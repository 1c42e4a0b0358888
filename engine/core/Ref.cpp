#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace eng {

void Ref::retain()
{
    ++refs_;
}

void Ref::release()
{
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace eng
