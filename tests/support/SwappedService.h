#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// Puts `replacement` in place of the process-wide service `Service` (eng::Audio, eng::AdsBridge,
// eng::GLStateCache, eng::GLDevice) for the life of this object, then restores the default. The
// replacement lives exactly as long, whether the service takes ownership or only points at it.
template <class Service, class Replacement> class SwappedService {
    static_assert(std::is_base_of_v<Service, Replacement>);

public:
    explicit SwappedService(std::unique_ptr<Replacement> replacement = std::make_unique<Replacement>())
        : replacement_(replacement.get())
    {
        if constexpr (std::is_invocable_v<decltype(&Service::setInstance), std::unique_ptr<Service>>) {
            Service::setInstance(std::move(replacement));
        } else {
            kept_ = std::move(replacement);
            Service::setInstance(kept_.get());
        }
    }
    ~SwappedService() { Service::setInstance(nullptr); }
    SwappedService(const SwappedService&) = delete;
    SwappedService& operator=(const SwappedService&) = delete;

    Replacement& operator*() const { return *replacement_; }
    Replacement* operator->() const { return replacement_; }
    Replacement* get() const { return replacement_; }

private:
    Replacement* replacement_;
    std::unique_ptr<Replacement> kept_; // only when the service does not own what it is given
};
