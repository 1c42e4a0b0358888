#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace eng {

// Runs its actions together; its duration is the longest of theirs.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions> static Spawn* create(FiniteTimeAction* first, Actions*... rest)
    {
        return create({first, rest...});
    }
    // Null entries are skipped.
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool finished;
    };

    std::vector<Part> parts_;
};

} // namespace eng
