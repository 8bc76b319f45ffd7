#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "platform/loading/lazy.h"

namespace platform {

/// Background threads that do chores in the order given. A chore that nobody holds any more is skipped.
class Workers {
public:
    /// They begin once `delay` has passed.
    explicit Workers(unsigned count, std::chrono::seconds delay = {});

    void add(std::weak_ptr<Chore> chore);

private:
    void work(const std::stop_token& stop, std::chrono::seconds delay);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::weak_ptr<Chore>> chores_;
    std::vector<std::jthread> threads_;  ///< Last, so that they are stopped before the rest goes.
};

}  // namespace platform
