/*
 * Keeps the process's one ads bridge behind instance() and gives the default bridge its logging
 * calls.
 */
#include "engine/platform/AdsBridge.h"

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr const char* kBannerLine = "Ads: show banner at position %d";
constexpr const char* kFullScreenLine = "Ads: show full-screen ad";

// Built on first use, so it exists however early the first caller runs.
std::unique_ptr<AdsBridge>& current()
{
    static std::unique_ptr<AdsBridge> bridge = std::make_unique<AdsBridge>();
    return bridge;
}

} // namespace

AdsBridge& AdsBridge::instance()
{
    return *current();
}

void AdsBridge::setInstance(std::unique_ptr<AdsBridge> bridge)
{
    // The old bridge is destroyed here, so a reference from an earlier instance() must not be kept
    // across this call.
    current() = bridge ? std::move(bridge) : std::make_unique<AdsBridge>();
}

void AdsBridge::showBanner(int position)
{
    log(kBannerLine, position);
}

void AdsBridge::showFullScreenAd()
{
    log("%s", kFullScreenLine);
}

} // namespace eng
