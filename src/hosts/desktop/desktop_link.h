#pragma once

#include "bridges/host_link.h"
#include "engine/log.h"

namespace desktop {

/// A host with no ads and no network. It never keeps the player waiting, and grants every reward for nothing.
class DesktopLink final : public game::HostLink {
public:
    explicit DesktopLink(engine::Log& log) : log_(log) {}

    void tell(Class owner, const std::string& method, const std::vector<int>& arguments) override;
    std::string ask(Class owner, const std::string& method) override;

private:
    engine::Log& log_;
};

}  // namespace desktop
