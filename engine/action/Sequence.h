#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace eng {

// Runs its actions one after the other; its duration is their sum. A step that crosses the
// end of one action finishes it and carries on into the next, instants included.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions> static Sequence* create(FiniteTimeAction* first, Actions*... rest)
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
        double start;
        bool started;
        bool finished;
    };
    void finishPart(Part& part);

    std::vector<Part> parts_;
};

} // namespace eng
