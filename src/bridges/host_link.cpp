/*
 * Holds the one link that the bridges share; connectHost must set it before host is called, and
 * the link is not owned here.
 */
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

std::string describeCall(std::string method, const std::vector<int>& arguments) {
    for (const int argument : arguments) method += ' ' + std::to_string(argument);
    return method;
}

}  // namespace game
