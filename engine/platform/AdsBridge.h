#pragma once

#include <memory>

namespace eng {

// The ads service outside this program. The default writes one engine-log line per call;
// neither call gives anything back.
class AdsBridge {
public:
    virtual ~AdsBridge() = default;

    static AdsBridge& instance();
    // Takes ownership; null restores the default.
    static void setInstance(std::unique_ptr<AdsBridge> bridge);
    static void reset() { setInstance(nullptr); }

    virtual void showBanner(int position);
    virtual void showFullScreenAd();
};

} // namespace eng
