/*
 * Builds a fade that ends at opacity 255, from whatever opacity the node has at the start.
 */
#include "engine/action/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration)
{
    return createWith<FadeIn>(duration, std::uint8_t{255});
}

} // namespace eng
