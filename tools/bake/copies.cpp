/*
 * Makes jobs that copy files unchanged into the baked folder: particle descriptions from the
 * sources and two fonts from the system.
 */
#include <pugixml.hpp>
#include <stdexcept>

#include "bake/sources.h"

namespace bake {
namespace {

Job copyJob(const fs::path& source, const std::string& output) {
    // The file's whole contents are the recipe, so an edit triggers a new copy but a changed
    // timestamp does not.
    return {output, source, readFile(source),
            [source](const fs::path& target) { fs::copy_file(source, target, fs::copy_options::overwrite_existing); }};
}

/// Distributions disagree on a font's folder and format, so it is found by its name alone.
fs::path installedFont(const std::string& name) {
    for (const char* extension : {".ttf", ".otf"}) {
        // A .ttf wins over an .otf of the same name; within one extension the first path in sorted
        // order wins.
        for (const auto& font : filesBelow("/usr/share/fonts", extension)) {
            if (font.stem() == name) return font;
        }
    }
    throw std::runtime_error("the font " + name + " is not installed");
}

}  // namespace

Jobs particleJobs(const fs::path& particleFolder) {
    Jobs jobs;
    for (const auto& source : filesBelow(particleFolder, ".plist")) {
        pugi::xml_document plist;
        if (!plist.load_file(source.c_str()) || !plist.child("plist").child("dict")) {
            throw std::runtime_error(source.string() + ": not a property list");
        }
        // Subfolders are dropped here, so two particle files of the same name collide and bakeAll
        // refuses them.
        jobs.push_back(copyJob(source, source.filename()));
    }
    return jobs;
}

Jobs fontJobs() {
    return {copyJob(installedFont("LiberationSans-Regular"), "arial.ttf"),
            copyJob(installedFont("ComicNeue-Bold"), "Marker Felt.ttf")};
}

}  // namespace bake
