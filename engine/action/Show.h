/*
 * An instant that shows its target; it takes no settings.
 */
#pragma once

#include "engine/action/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
};

} // namespace eng
