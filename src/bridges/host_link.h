#pragma once

#include <string>
#include <vector>

namespace game {

/// The way to the host application's static methods. It is used on the frame thread only.
class HostLink {
public:
    enum class Class { AdSdk, Activity };

    virtual ~HostLink() = default;

    /// Calls a method that returns nothing. It is skipped if the host lacks it.
    virtual void tell(Class owner, const std::string& method, const std::vector<int>& arguments) = 0;
    /// Calls a method that takes nothing and returns text. Whatever goes wrong gives an empty answer.
    virtual std::string ask(Class owner, const std::string& method) = 0;
};

/// The link that the bridges speak through. One must be connected for as long as scenes run.
HostLink& host();
void connectHost(HostLink* link);

/// A call as a log shows it: "showRectangleBanner 1".
std::string describeCall(std::string method, const std::vector<int>& arguments);

}  // namespace game
