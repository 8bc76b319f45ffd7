#pragma once

#include <exception>
#include <functional>
#include <mutex>

namespace platform {

/// Work that is done once, by whichever thread comes to it first.
class Chore {
public:
    virtual ~Chore() = default;

    /// Returns when the work is done. Never throws.
    void finish() {
        std::call_once(once_, [this] { work(); });
    }

private:
    virtual void work() = 0;

    std::once_flag once_;
};

/// A value that a background thread may make ahead of time, and that is otherwise made when it is first needed.
template <class T>
class Lazy final : public Chore {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

    /// Throws what making the value threw.
    T& get() {
        finish();
        if (failure_) std::rethrow_exception(failure_);
        return value_;
    }

private:
    void work() override {
        try {
            value_ = make_();
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    std::function<T()> make_;
    T value_;
    std::exception_ptr failure_;
};

}  // namespace platform
