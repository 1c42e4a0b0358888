#pragma once

#include <optional>

namespace eng {

// One process-wide service that a backend or a test may replace for a while: the installed
// object when there is one, else a `Fallback` built on first use. The installed one is not owned.
template <class Base, class Fallback> class InstallableInstance {
public:
    static Base& get() { return installed_ ? *installed_ : fallback(); }

    // Null restores the fallback.
    static void set(Base* instance) { installed_ = instance; }

    // Nothing installed and a fresh fallback, as at start-up.
    static void reset()
    {
        installed_ = nullptr;
        fallback_.reset();
    }

private:
    static Fallback& fallback()
    {
        if (!fallback_) fallback_.emplace();
        return *fallback_;
    }

    static inline Base* installed_ = nullptr;
    static inline std::optional<Fallback> fallback_;
};

} // namespace eng
