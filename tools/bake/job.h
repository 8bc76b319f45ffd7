#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// The making of one baked file.
struct Job {
    std::string output;  ///< Relative to the baked folder.
    fs::path source;     ///< Named when the job fails.
    std::string recipe;  ///< All that decides the output: while it stays the same, the job is skipped.
    std::function<void(const fs::path& target)> make;  ///< Throws on failure. Runs on any thread.
};
using Jobs = std::vector<Job>;

/// Brings `folder` up to date: runs the jobs whose recipes changed, in parallel, and deletes what no job makes any
/// more. Prints each failure with its source's name and returns whether there was none.
bool bakeAll(const Jobs& jobs, const fs::path& folder);

/// The files with this extension anywhere below `folder`, sorted.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension);
std::string readFile(const fs::path& path);

}  // namespace bake
