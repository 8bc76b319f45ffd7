/*
 * Threads take chores from the front of a shared queue and run them with the mutex released, so
 * adding never waits for a running chore.
 */
#include "platform/loading/workers.h"

#include <SDL_thread.h>

namespace platform {

Workers::Workers(unsigned count, std::chrono::seconds delay) {
    while (threads_.size() < count) {
        threads_.emplace_back([this, delay](const std::stop_token& stop) { work(stop, delay); });
    }
}

void Workers::add(std::weak_ptr<Chore> chore) {
    if (threads_.empty()) return;
    const std::scoped_lock lock(mutex_);
    chores_.push_back(std::move(chore));
    added_.notify_one();
}

void Workers::work(const std::stop_token& stop, std::chrono::seconds delay) {
    std::unique_lock lock(mutex_);
    // The condition is never true, so only a stop request ends the delay early; add() does not.
    added_.wait_for(lock, stop, delay, [] { return false; });
    // On a stop request wait() still returns true if chores are left, hence the second check,
    // which abandons them.
    while (added_.wait(lock, stop, [this] { return !chores_.empty(); }) && !stop.stop_requested()) {
        const std::weak_ptr<Chore> next = std::move(chores_.front());
        chores_.pop_front();
        lock.unlock();
        if (const auto chore = next.lock()) chore->finish();
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL keeps an error message for each thread, and frees it only for threads of its own.
}

}  // namespace platform
