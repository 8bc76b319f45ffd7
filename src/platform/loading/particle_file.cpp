/*
 * Turns the top dictionary of a plist into an engine::ParticleStyle. Each key goes, with the
 * element after it, to read(), which finds a field through the two tables of member pointers or
 * fills one of the two lists. A key that the file leaves out keeps the default of Style. Errors
 * are thrown with the reason alone, without the path.
 */
#include "platform/loading/particle_file.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>

namespace platform {
namespace {

using Style = engine::ParticleStyle;

// A new numeric field needs only a line here. The keys are views of string literals, so they stay
// valid for the whole run.
const std::map<std::string_view, float Style::*> Numbers{
    {"duration", &Style::duration},
    {"rate", &Style::rate},
    {"burst", &Style::burst},
    {"life", &Style::life},
    {"lifeVariance", &Style::lifeVariance},
    {"offsetX", &Style::offsetX},
    {"offsetY", &Style::offsetY},
    {"spreadX", &Style::spreadX},
    {"spreadY", &Style::spreadY},
    {"angle", &Style::angle},
    {"angleVariance", &Style::angleVariance},
    {"speed", &Style::speed},
    {"speedVariance", &Style::speedVariance},
    {"gravityX", &Style::gravityX},
    {"gravityY", &Style::gravityY},
    {"drag", &Style::drag},
    {"sway", &Style::sway},
    {"startSize", &Style::startSize},
    {"endSize", &Style::endSize},
    {"sizeVariance", &Style::sizeVariance},
    {"rotationVariance", &Style::rotationVariance},
    {"spin", &Style::spin},
    {"spinVariance", &Style::spinVariance},
    {"opacity", &Style::opacity},
    {"fadeIn", &Style::fadeIn},
    {"fadeOut", &Style::fadeOut},
};
const std::map<std::string_view, bool Style::*> Flags{{"alongPath", &Style::alongPath}, {"additive", &Style::additive}};

// The whole text must be used up: "12px" stops after 12 and is refused, as are empty text and
// values out of range. from_chars accepts "inf" and "nan", hence the check for finiteness. `base`
// is passed for integers only.
template <class Number, class... Base>
Number numberIn(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::runtime_error('"' + std::string(text) + "\" is not a number");
    }
    return number;
}

// A colour without alpha becomes opaque: "#ff8000" grows to "#ff8000ff" and gives 255, 128, 0,
// 255. Channel 1 starts at character 3, after the "#" and the first pair.
engine::Color colorIn(std::string text) {
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#') {
        throw std::runtime_error('"' + text + "\" is not a colour");
    }
    const auto channel = [&](std::size_t index) { return numberIn<std::uint8_t>(text.substr(1 + 2 * index, 2), 16); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void read(Style& style, std::string_view key, pugi::xml_node value) {
    if (Numbers.contains(key)) {
        style.*Numbers.at(key) = numberIn<float>(value.child_value());
    } else if (Flags.contains(key)) {
        // A plist writes a boolean as an empty element, so the value is in its name and not in its
        // text.
        style.*Flags.at(key) = std::string_view(value.name()) == "true";
    } else if (key == "images") {
        for (const auto image : value.children("string")) style.images.emplace_back(image.child_value());
    } else if (key == "colors") {
        for (const auto color : value.children("string")) style.colors.push_back(colorIn(color.child_value()));
    } else {
        throw std::runtime_error("has the unknown key " + std::string(key));
    }
}

}  // namespace

Style readParticleStyle(const std::filesystem::path& path) {
    pugi::xml_document plist;
    // Trimming matters because keys are compared exactly and from_chars takes no leading space.
    // The default options drop comments, so none can come between a key and its value.
    const auto parsed = plist.load_file(path.c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) throw std::runtime_error(parsed.description());
    Style style;
    for (const auto key : plist.child("plist").child("dict").children("key")) {
        read(style, key.child_value(), key.next_sibling());
    }
    if (style.images.empty()) throw std::runtime_error("names no images");
    return style;
}

}  // namespace platform
