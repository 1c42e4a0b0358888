/*
 * Declares an action without parameters that hides its target in update.
 */
#pragma once

#include "engine/action/ActionInstant.h"

namespace eng {

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

} // namespace eng
