#pragma once

namespace game {

class VandrelRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() = 0;

protected:
    /// A listener that is still registered removes itself.
    ~VandrelRewardListener();
};

/// The bridge to the host's ad SDK. Nothing is cached: every query asks the host anew.
namespace Vandrel {

enum class rectangleBannerPostion { Default = 1 };

bool isIconADLoaded();
bool isInterstitalADLoaded();
/// The top banner's height in pixels; 0 when there is none.
int getBannerHeight();

void showBannerAdsTop();
void hideBannerAds();
void showInterstitialAds();
void showRectangleBanner(rectangleBannerPostion position = rectangleBannerPostion::Default);
void hideRectangleBanner();
void showMoreApps();
void showRewardAds();
/// The rectangle's centre and size, in design units.
void showIconAd(float x, float y, float width, float height);
void hideIconAd();

/// There is only ever one listener.
void setVandrelRewardListener(VandrelRewardListener* listener);
void removeVandrelRewardListener();

enum class RewardNews { Loaded, FailedToLoad, Earned };
/// Takes a notification from the host, on any thread.
void postRewardNews(RewardNews news);
/// On the frame thread: hands what was posted to whichever listener is registered now.
void deliverRewardNews();

}  // namespace Vandrel
}  // namespace game
