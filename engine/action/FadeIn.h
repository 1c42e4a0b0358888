#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

} // namespace eng
