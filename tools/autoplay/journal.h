#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace autoplay {

using engine::Seconds;

/// All that a run has shown, played and asked of the host, in order.
class Journal {
public:
    enum class Kind { Scene, Step, Sound, Host, Missing, Done };
    struct Event {
        Seconds time;
        Kind kind;
        std::string text;
    };

    /// Each event is also printed to `echo` as it happens, if there is one.
    explicit Journal(std::ostream* echo) : echo_(echo) {}

    [[nodiscard]] Seconds now() const { return now_; }
    void setTime(Seconds now) { now_ = now; }
    void record(Kind kind, const std::string& text = {});
    /// Forgets the events so far, so that a test can look at what one action brings.
    void clear() { events_.clear(); }

    [[nodiscard]] std::vector<std::string> texts(Kind kind) const;
    [[nodiscard]] std::vector<std::string> sounds() const { return texts(Kind::Sound); }
    [[nodiscard]] std::vector<std::string> hostCalls() const { return texts(Kind::Host); }
    /// When this happened, each time.
    [[nodiscard]] std::vector<Seconds> times(Kind kind, const std::string& text) const;
    [[nodiscard]] std::size_t count(Kind kind, const std::string& text) const { return times(kind, text).size(); }

private:
    std::ostream* echo_;
    Seconds now_ = 0;
    std::vector<Event> events_;
};

}  // namespace autoplay
