#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

/// One SVG source file.
struct Sheet {
    fs::path path;
    pugi::xml_document xml;
    std::map<std::string, pugi::xml_node> ids;
};

/// An element and the sheet it stands in.
struct Part {
    const Sheet* sheet;
    pugi::xml_node element;
};

/// Every sheet below the art folder.
class Sheets {
public:
    explicit Sheets(const fs::path& folder);

    [[nodiscard]] const std::map<fs::path, Sheet>& all() const { return sheets_; }
    [[nodiscard]] const std::vector<const Sheet*>& shared() const { return shared_; }

    /// What "#id" or "other.svg#id" means in the sheet `from`. A bare id that the sheet lacks is looked for in the
    /// sheets under shared/. Throws when there is no such element.
    [[nodiscard]] Part resolve(const Sheet& from, const std::string& reference) const;

private:
    std::map<fs::path, Sheet> sheets_;
    std::vector<const Sheet*> shared_;
    std::map<std::string, Part> sharedParts_;
};

/// The part of a drawing that becomes an image, in SVG coordinates.
struct Window {
    double left, top;
    int width, height;
};

/// An SVG document that shows one element through a window and holds a copy of all that the element refers to:
/// librsvg does not follow references into other files properly.
std::string standaloneSvg(const Sheets& sheets, Part image, Window window, int variant);

}  // namespace bake
