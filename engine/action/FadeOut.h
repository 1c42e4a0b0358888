#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

} // namespace eng
