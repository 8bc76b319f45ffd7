/*
 * Collects the jobs for pictures, particles, sounds and fonts before baking starts, so an error
 * while collecting them leaves the baked folder untouched.
 */
#include <iostream>

#include "bake/sources.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake SOURCE_FOLDER BAKED_FOLDER\n";
        return 2;
    }
    try {
        const bake::fs::path sources = argv[1];
        bake::Jobs jobs;
        for (const auto& kind : {bake::pictureJobs(sources / "art"), bake::particleJobs(sources / "particles"),
                                 bake::soundJobs(sources / "sound"), bake::fontJobs()}) {
            jobs.insert(jobs.end(), kind.begin(), kind.end());
        }
        // The exit status is 1 for a failed bake and 2 for wrong usage.
        return bake::bakeAll(jobs, argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
