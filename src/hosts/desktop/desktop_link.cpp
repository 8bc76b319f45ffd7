#include "hosts/desktop/desktop_link.h"

#include "bridges/vandrel.h"

namespace desktop {

void DesktopLink::tell(Class /*owner*/, const std::string& method, const std::vector<int>& arguments) {
    if (method == "RewardVideoAD") {
        game::Vandrel::postRewardNews(game::Vandrel::RewardNews::Earned);
        return;
    }
    log_.line("host", game::describeCall(method, arguments));
}

std::string DesktopLink::ask(Class /*owner*/, const std::string& method) {
    if (method == "isLoadinterstitialAd") return "YES";  // Or the splash would wait a whole minute for one.
    if (method == "isIconLoaded") return "NO";
    if (method == "bannerHeight") return "0";
    return "";
}

}  // namespace desktop
