/*
 * Brings a folder up to date by running just the jobs whose recipe hash differs from the one on
 * record or whose output is gone. bakeAll first rejects clashing outputs and deletes strays, then
 * picks the due jobs on one thread and hands them to a pool of workers. The record is saved before
 * the work without the due jobs and after it with those that succeeded, so a failed job is tried
 * again in the next run. Workers share the record, the failure count and the error stream under
 * one mutex.
 */
#include "bake/job.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bake {
namespace {

/// Remembers, in a file beside the baked folder, the recipe that each output was made from.
class Ledger {
public:
    explicit Ledger(const fs::path& folder) : path_(folder.string() + ".ledger") {
        std::ifstream file(path_);
        std::size_t hash = 0;
        // A line holds a hash, one space and the output. ignore() skips that space, and getline
        // keeps spaces inside names such as "Marker Felt.ttf". A missing file leaves the record
        // empty, which makes every job due.
        for (std::string output; file >> hash && std::getline(file.ignore(), output);) hashes_[output] = hash;
    }

    [[nodiscard]] bool holds(const Job& job) const {
        const auto entry = hashes_.find(job.output);
        return entry != hashes_.end() && entry->second == hashOf(job);
    }
    void record(const Job& job) { hashes_[job.output] = hashOf(job); }
    void forget(const Job& job) { hashes_.erase(job.output); }

    void save() const {
        std::ofstream file(path_);
        for (const auto& [output, hash] : hashes_) file << hash << ' ' << output << '\n';
    }

private:
    static std::size_t hashOf(const Job& job) { return std::hash<std::string>{}(job.recipe); }

    fs::path path_;
    std::map<std::string, std::size_t> hashes_;
};

using JobsByOutput = std::map<fs::path, const Job*>;

// The index points into `jobs`, which must outlive it. Two jobs for one output would race for the
// same file, so the second one throws.
JobsByOutput indexByOutput(const Jobs& jobs) {
    JobsByOutput index;
    for (const Job& job : jobs) {
        const auto [entry, added] = index.emplace(job.output, &job);
        if (!added) {
            throw std::runtime_error(job.source.string() + ": " + job.output + " is also made by " +
                                     entry->second->source.string());
        }
    }
    return index;
}

void deleteStrays(const JobsByOutput& wanted, const fs::path& folder) {
    // Paths are gathered first, since deleting during the walk could disturb the iterator. Emptied
    // folders stay.
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path().lexically_relative(folder))) {
            strays.push_back(entry.path());
        }
    }
    for (const auto& stray : strays) fs::remove(stray);
}

void inParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0. The vector is declared after `next`, so its threads are
    // joined before the counter goes.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // Claiming an index is atomic, so no job runs twice. An exception that left `work`
            // would end the program, so the function passed in must catch.
            for (std::size_t index = next++; index < jobs.size(); index = next++) work(*jobs[index]);
        });
    }
}

}  // namespace

bool bakeAll(const Jobs& jobs, const fs::path& folder) {
    fs::create_directories(folder);
    deleteStrays(indexByOutput(jobs), folder);

    Ledger ledger(folder);
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (ledger.holds(job) && fs::exists(folder / job.output)) continue;
        ledger.forget(job);
        fs::create_directories((folder / job.output).parent_path());
        due.push_back(&job);
    }
    ledger.save();  // An interrupted bake must not leave half a file on record as done.

    std::mutex reporting;
    int failures = 0;
    inParallel(due, [&](const Job& job) {
        try {
            // Making happens outside the lock; otherwise the jobs would run one at a time.
            job.make(folder / job.output);
            const std::scoped_lock lock(reporting);
            ledger.record(job);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(reporting);
            std::cerr << job.source.string() << ": " << job.output << ": " << error.what() << '\n';
            ++failures;
        }
    });
    ledger.save();
    std::cout << "Baked " << std::ssize(due) - failures << " of " << jobs.size() << " files\n";
    return failures == 0;
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace bake
