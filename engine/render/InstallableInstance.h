#pragma once

namespace eng {

// One process-wide service that a backend or a test may replace for a while: the installed
// object when there is one, else a `Fallback` built on first use. The installed one is not owned.
template <class Base, class Fallback> class InstallableInstance {
public:
    static Base& get()
    {
        static Fallback fallback;
        return installed_ ? *installed_ : fallback;
    }

    // Null restores the fallback.
    static void set(Base* instance) { installed_ = instance; }

private:
    static inline Base* installed_ = nullptr;
};

} // namespace eng
