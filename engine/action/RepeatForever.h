#pragma once

#include "engine/action/Action.h"
#include "engine/core/RefPtr.h"

namespace eng {

class ActionInterval;

// Restarts its action each time it ends, carrying the time past its end into the next round.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    ActionInterval* getInnerAction() const { return inner_; }

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace eng
