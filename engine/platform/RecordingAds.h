#pragma once

#include "engine/platform/AdsBridge.h"

#include <vector>

namespace eng {

// Ads bridge for tests: keeps the calls, logs nothing.
class RecordingAds : public AdsBridge {
public:
    void showBanner(int position) override { banners_.push_back(position); }
    void showFullScreenAd() override { ++fullScreenAds_; }

    const std::vector<int>& banners() const { return banners_; }
    int fullScreenAds() const { return fullScreenAds_; }

private:
    std::vector<int> banners_;
    int fullScreenAds_ = 0;
};

} // namespace eng
