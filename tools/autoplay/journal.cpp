/*
 * Stores events stamped with the time last given to setTime, and answers queries by scanning them
 * in order. The clock is set from outside, so it must be updated before the events of a new frame
 * are recorded.
 */
#include "autoplay/journal.h"

#include <array>
#include <iomanip>
#include <ostream>

namespace autoplay {

void Journal::record(Kind kind, const std::string& text) {
    events_.push_back({now_, kind, text});
    if (echo_ == nullptr) return;
    // Must list the names in the order of Kind, which is the index. A kind added without a name
    // makes at() throw when echoing.
    constexpr std::array Names{"scene", "step", "sound", "host", "missing", "done"};
    *echo_ << std::fixed << std::setprecision(3) << now_ << ' ' << Names.at(static_cast<std::size_t>(kind))
           << (text.empty() ? "" : " ") << text << '\n';
}

std::vector<std::string> Journal::texts(Kind kind) const {
    std::vector<std::string> found;
    for (const Event& event : events_) {
        if (event.kind == kind) found.push_back(event.text);
    }
    return found;
}

// Matches the whole text, not a part of it.
std::vector<Seconds> Journal::times(Kind kind, const std::string& text) const {
    std::vector<Seconds> found;
    for (const Event& event : events_) {
        if (event.kind == kind && event.text == text) found.push_back(event.time);
    }
    return found;
}

}  // namespace autoplay
