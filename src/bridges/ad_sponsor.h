#pragma once

#include "bridges/host_link.h"

/// The bridge to the host's main activity.
namespace game::AdSponsor {

/// Asks the host for its rating pop-up.
inline void RateGame() {
    host().tell(HostLink::Class::Activity, "Review_Popup", {});
}

/// Tells the host that the splash is over.
inline void AppOpenMethod() {
    host().tell(HostLink::Class::Activity, "AppOpenMethod", {});
}

}  // namespace game::AdSponsor
