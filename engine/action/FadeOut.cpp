/*
 * Builds a fade that ends at opacity 0, from whatever opacity the node has at the start.
 */
#include "engine/action/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration)
{
    return createWith<FadeOut>(duration, std::uint8_t{0});
}

} // namespace eng
