#include "platform/loading/workers.h"

namespace platform {

Workers::Workers(unsigned count) {
    while (threads_.size() < count) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(std::weak_ptr<Chore> chore) {
    if (threads_.empty()) return;
    const std::scoped_lock lock(mutex_);
    chores_.push_back(std::move(chore));
    added_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !chores_.empty(); }) && !stop.stop_requested()) {
        const std::weak_ptr<Chore> next = std::move(chores_.front());
        chores_.pop_front();
        lock.unlock();
        if (const auto chore = next.lock()) chore->finish();
        lock.lock();
    }
}

}  // namespace platform
