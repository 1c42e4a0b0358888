/*
 * Keeps property-list values in order and owns exactly one reference to each, dropped by the
 * destructor. add takes that reference by retaining, while adopt and adoptAll take over the
 * caller's. Null is refused on every way in, so the destructor can release without a check.
 */
#include "engine/data/PlistArray.h"

#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"

namespace eng {

PlistArray* PlistArray::create()
{
    return autoreleased(make());
}

PlistArray* PlistArray::make()
{
    return new PlistArray();
}

PlistArray::~PlistArray()
{
    for (PlistObject* item : items_)
        item->release();
}

PlistObject* PlistArray::objectAt(std::size_t index) const
{
    return index < items_.size() ? items_[index] : nullptr;
}

PlistDict* PlistArray::dictAt(std::size_t index) const
{
    return asKind<PlistDict>(objectAt(index), Kind::Dictionary);
}

PlistArray* PlistArray::arrayAt(std::size_t index) const
{
    return asKind<PlistArray>(objectAt(index), Kind::Array);
}

PlistText* PlistArray::textAt(std::size_t index) const
{
    return asKind<PlistText>(objectAt(index), Kind::Text);
}

void PlistArray::add(PlistObject* object)
{
    if (!object) return;
    object->retain();
    items_.push_back(object);
}

void PlistArray::adopt(PlistObject* object)
{
    if (object) items_.push_back(object);
}

void PlistArray::adoptAll(PlistObject* const* values, std::size_t n)
{
    // `n` is an upper bound, since adopt skips nulls; later elements then move down a position.
    items_.reserve(items_.size() + n);
    for (std::size_t i = 0; i < n; ++i)
        adopt(values[i]);
}

} // namespace eng
