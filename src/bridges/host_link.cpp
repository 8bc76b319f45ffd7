#include "bridges/host_link.h"

#include <cassert>

namespace game {
namespace {

HostLink* connected = nullptr;

}  // namespace

HostLink& host() {
    assert(connected != nullptr);
    return *connected;
}

void connectHost(HostLink* link) {
    connected = link;
}

}  // namespace game
