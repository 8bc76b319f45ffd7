/*
 * Turns ad requests into named calls on the host link, and carries reward news the other way. News
 * may be posted on any thread and waits behind a mutex until the frame thread takes the whole
 * queue and passes it on item by item. The listener pointer has no lock, so it belongs to the
 * frame thread alone.
 */
#include "bridges/vandrel.h"

#include <mutex>
#include <sstream>
#include <utility>

#include "bridges/host_link.h"
#include "common/globals.h"
#include "common/prelude.h"

namespace game {
namespace {

VandrelRewardListener* vandrelRewardListener = nullptr;

std::mutex newsMutex;
std::vector<Vandrel::RewardNews> undeliveredNews;

std::vector<Vandrel::RewardNews> takeNews() {
    const std::scoped_lock lock(newsMutex);
    // Emptying the queue in one exchange lets the listeners run without the lock. News posted from
    // within a callback does not deadlock and waits for the next delivery.
    return std::exchange(undeliveredNews, {});
}

void tell(const std::string& method, const std::vector<int>& arguments = {}) {
    host().tell(HostLink::Class::AdSdk, method, arguments);
}

std::string ask(const std::string& method) {
    return host().ask(HostLink::Class::AdSdk, method);
}

}  // namespace

VandrelRewardListener::~VandrelRewardListener() {
    // A listener that has already been replaced must not unregister its successor.
    if (vandrelRewardListener == this) Vandrel::removeVandrelRewardListener();
}

namespace Vandrel {

bool isIconADLoaded() {
    return ask("isIconLoaded") == "YES";
}

bool isInterstitalADLoaded() {
    return ask("isLoadinterstitialAd") == "YES";
}

int getBannerHeight() {
    int height = 0;
    // An empty answer or text that does not start with a number gives 0.
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

void showBannerAdsTop() {
    tell("bannerAdTop");
}

void hideBannerAds() {
    tell("hideBanner");
}

void showInterstitialAds() {
    tell("interstitialAd");
}

void showRectangleBanner(rectangleBannerPostion position) {
    tell("showRectangleBanner", {static_cast<int>(position)});
}

void hideRectangleBanner() {
    tell("rectangleBannerHide");
}

void showMoreApps() {
    tell("moreApps");
}

void showRewardAds() {
    tell("RewardVideoAD");
}

void showIconAd(float x, float y, float width, float height) {
    const Size window = stage().renderer().surfaceSize();
    const auto across = [&](float units) { return static_cast<int>(units * (window.width / DesignSize.width)); };
    const auto down = [&](float units) { return static_cast<int>(units * (window.height / DesignSize.height)); };
    // The host gets the left and top edges, then the size. Its y counts down from the top, so the
    // upper edge is taken from the design height: at a height of 1000, a y of 100 and a height of
    // 40 give 1000 - 120 = 880.
    tell("showIconAd",
         {across(x - width / 2), down(DesignSize.height - (y + height / 2)), across(width), down(height)});
}

void hideIconAd() {
    showIconAd(0, 0, 0, 0);  // The host takes an empty rectangle as the order to remove it.
}

void setVandrelRewardListener(VandrelRewardListener* listener) {
    vandrelRewardListener = listener;
}

void removeVandrelRewardListener() {
    vandrelRewardListener = nullptr;
}

void postRewardNews(RewardNews news) {
    const std::scoped_lock lock(newsMutex);
    undeliveredNews.push_back(news);
}

void deliverRewardNews() {
    for (const RewardNews news : takeNews()) {
        if (news == RewardNews::Loaded) LockManage = true;
        // Looked up anew for each item, since a callback may remove or replace the listener.
        if (vandrelRewardListener == nullptr) continue;
        switch (news) {
            case RewardNews::Loaded: vandrelRewardListener->onRewardAdLoaded(); break;
            case RewardNews::FailedToLoad: vandrelRewardListener->onRewardAdFailedToLoad(); break;
            case RewardNews::Earned: vandrelRewardListener->onUserEarnedReward(); break;
        }
    }
}

}  // namespace Vandrel
}  // namespace game
