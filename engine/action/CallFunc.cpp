#include "engine/action/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createWith<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function)
{
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float)
{
    if (!function_) return;
    // A copy: the function may stop this action and so release it.
    auto function = function_;
    function();
}

} // namespace eng
