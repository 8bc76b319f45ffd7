/*
 * Loads the SVG sheets and builds, for one image, a document that needs no other sheet. Sheets
 * indexes elements by id and resolves references between files. An Extractor copies the image's
 * element into groups that carry inherited attributes, then walks the copy: adopt rewrites
 * references through bringIn, which copies the target into defs and adopts that copy in turn. The
 * pugixml nodes are handles into their sheet's document, so the Sheets object must outlive the
 * Parts taken from it.
 */
#include "bake/sheets.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake {
namespace {

[[noreturn]] void fail(const Sheet& sheet, const std::string& problem) {
    throw std::runtime_error(sheet.path.string() + ": " + problem);
}

void load(Sheet& sheet, const fs::path& path) {
    sheet.path = path;
    if (const auto parsed = sheet.xml.load_file(path.c_str()); !parsed) {
        fail(sheet, parsed.description() + std::string(" at byte ") + std::to_string(parsed.offset));
    }
    for (const auto& match : sheet.xml.select_nodes("//*[@id]")) {
        const std::string id = match.node().attribute("id").value();
        if (!sheet.ids.emplace(id, match.node()).second) fail(sheet, "two elements have the id " + id);
    }
}

/// In variant 3, "hair--1" stands for "hair--3".
std::string inVariant(std::string names, int variant) {
    constexpr std::string_view Mark = "--1";
    const std::string replacement = "--" + std::to_string(variant);
    // The mark counts just at the end of a name: in variant 3, "hair--1 hair--12" becomes "hair--3
    // hair--12". Searching on from at + 1 keeps variant 1, where the replacement equals the mark,
    // from looping forever.
    for (auto at = names.find(Mark); at != std::string::npos; at = names.find(Mark, at + 1)) {
        const auto end = at + Mark.size();
        if (end == names.size() || names[end] == ' ') names.replace(at, Mark.size(), replacement);
    }
    return names;
}

class Extractor {
public:
    Extractor(const Sheets& sheets, Window window) : sheets_(sheets), root_(document_.append_child("svg")) {
        std::ostringstream viewBox;
        viewBox << window.left << ' ' << window.top << ' ' << window.width << ' ' << window.height;
        root_.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root_.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        root_.append_attribute("width") = window.width;
        root_.append_attribute("height") = window.height;
        root_.append_attribute("viewBox") = viewBox.str().c_str();
        // defs must be the first child: extract finds the drawing as its next sibling.
        defs_ = root_.append_child("defs");
    }

    std::string extract(Part image, int variant) {
        auto copy = surroundingsOf(image.element).append_copy(image.element);
        // Without data-at the window is centred on the origin, so the transform that places the
        // element in its sheet could push it out of view.
        if (!copy.attribute("data-at")) copy.remove_attribute("transform");
        // Shared styles go in first, so that the sheet's own rules, which adopt adds after them,
        // win where CSS specificity is equal.
        for (const Sheet* sheet : sheets_.shared()) copyStyles(*sheet);
        // This starts at the outermost group, so classes and url() values on the groups are
        // rewritten too.
        adopt(defs_.next_sibling(), *image.sheet, variant);
        std::ostringstream text;
        document_.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    /// Nested groups that hand down what the element inherits in its sheet, but not its place there.
    pugi::xml_node surroundingsOf(pugi::xml_node element) {
        const auto parent = element.parent();
        // The recursion climbs to the document node and builds the groups from the outside in, so
        // nearer ancestors override farther ones as in the sheet.
        if (parent.type() != pugi::node_element) return root_;
        auto group = surroundingsOf(parent).append_child("g");
        for (const auto attribute : parent.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font") || name == "color" ||
                name == "class" || name == "text-anchor" || name == "data-variant") {
                group.append_copy(attribute);
            }
        }
        return group;
    }

    /// Makes a copied element and its descendants refer to copies in this document.
    void adopt(pugi::xml_node element, const Sheet& sheet, int variant) {
        copyStyles(sheet);
        // An element's own data-variant overrides the variant for its whole subtree and for what
        // that refers to.
        variant = element.attribute("data-variant").as_int(variant);
        // The old id could clash with another copy's; bringIn appends a new one once this returns.
        element.remove_attribute("id");
        for (auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = attribute.value();
            if (name == "class") {
                value = inVariant(value, variant);
            } else if (name.ends_with("href")) {
                value = bringIn(sheet, value, variant);
            } else {
                value = withUrlsBroughtIn(value, sheet, variant);
            }
            attribute = value.c_str();
        }
        for (const auto child : element.children()) adopt(child, sheet, variant);
    }

    std::string withUrlsBroughtIn(std::string value, const Sheet& sheet, int variant) {
        constexpr std::string_view Opening = "url(";
        for (auto at = value.find(Opening); at != std::string::npos; at = value.find(Opening, at)) {
            // "url(#glow)" may become "url(#p0)". The next search begins at the new text, which
            // holds no further "url(".
            at += Opening.size();
            const auto length = value.find(')', at) - at;
            value.replace(at, length, bringIn(sheet, value.substr(at, length), variant));
        }
        return value;
    }

    /// Copies the element that `reference` names, once, and returns the reference to the copy.
    std::string bringIn(const Sheet& from, const std::string& reference, int variant) {
        const Part part = sheets_.resolve(from, inVariant(reference, variant));
        // One element in two variants needs two copies, hence the pair as key. The entry exists
        // before adopt recurses, so elements that refer to each other in a circle find it and the
        // recursion ends. Names follow the order of first use, which keeps the text, and so the
        // recipe, the same from run to run.
        const auto [entry, added] = copies_.try_emplace({part.element, variant}, "p" + std::to_string(copies_.size()));
        if (added) {
            auto copy = defs_.append_copy(part.element);
            if (copy.attribute("data-file") && !copy.attribute("data-at")) copy.remove_attribute("transform");
            adopt(copy, *part.sheet, variant);
            copy.append_attribute("id") = entry->second.c_str();
        }
        return '#' + entry->second;
    }

    void copyStyles(const Sheet& sheet) {
        if (!styled_.insert(&sheet).second) return;
        for (const auto style : sheet.xml.document_element().children("style")) defs_.append_copy(style);
    }

    const Sheets& sheets_;
    pugi::xml_document document_;
    pugi::xml_node root_, defs_;
    std::map<std::pair<pugi::xml_node, int>, std::string> copies_;
    std::set<const Sheet*> styled_;
};

}  // namespace

Sheets::Sheets(const fs::path& folder) {
    for (const auto& path : filesBelow(folder, ".svg")) {
        Sheet& sheet = sheets_[path.lexically_normal()];
        // The sheet is filled inside the map, whose entries stay put, so the pointers and nodes
        // taken below remain valid.
        load(sheet, path);
        if (path.parent_path().filename() != "shared") continue;
        shared_.push_back(&sheet);
        for (const auto& [id, element] : sheet.ids) {
            const auto [entry, added] = sharedParts_.emplace(id, Part{&sheet, element});
            if (!added) fail(sheet, "the id " + id + " is also in " + entry->second.sheet->path.string());
        }
    }
}

Part Sheets::resolve(const Sheet& from, const std::string& reference) const {
    const auto hash = reference.find('#');
    if (hash == std::string::npos) fail(from, "the reference " + reference + " names no element");
    const std::string file = reference.substr(0, hash);
    const std::string id = reference.substr(hash + 1);

    // The path is relative to the referring sheet: "../shared/b.svg#x" in art/kids/a.svg looks up
    // art/shared/b.svg. Normalizing gives it the form of the keys.
    const auto sheet = sheets_.find((file.empty() ? from.path : from.path.parent_path() / file).lexically_normal());
    if (sheet == sheets_.end()) fail(from, "there is no sheet " + file);
    if (sheet->second.ids.contains(id)) return {&sheet->second, sheet->second.ids.at(id)};
    if (file.empty() && sharedParts_.contains(id)) return sharedParts_.at(id);
    fail(from, "there is no " + reference);
}

std::string standaloneSvg(const Sheets& sheets, Part image, Window window, int variant) {
    return Extractor(sheets, window).extract(image, variant);
}

}  // namespace bake
