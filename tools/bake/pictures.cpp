/*
 * Turns marked elements of the SVG sheets into PNG files. pictureJobs finds the elements with a
 * data-file attribute, works out the window and output names of each, and asks for a standalone
 * SVG per output. That text is both the recipe and the input of renderPng, so an edit to a shared
 * part rebakes just the images whose text it changes.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "bake/sheets.h"
#include "bake/sources.h"

namespace bake {
namespace {

constexpr double ScreenHeight = 1024;
constexpr int Babies = 4;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

[[noreturn]] void fail(GError* error) {
    // Takes ownership of the error; the exception copies the message before it is freed.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

void renderPng(const std::string& svg, Window window, const fs::path& target) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!drawing) fail(error);

    const Owned<cairo_surface_t, cairo_surface_destroy> image(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window.width, window.height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(image.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(window.width), static_cast<double>(window.height)};
    if (rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error) == FALSE) fail(error);
    if (const auto status = cairo_surface_write_to_png(image.get(), target.c_str()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

std::pair<double, double> twoNumbers(Part image, const char* attribute) {
    std::istringstream text(image.element.attribute(attribute).value());
    std::pair<double, double> numbers;
    if (!(text >> numbers.first >> numbers.second)) {
        throw std::runtime_error(image.sheet->path.string() + ": " + image.element.attribute("data-file").value() +
                                 " needs two numbers in " + attribute);
    }
    return numbers;
}

Window windowOf(Part image) {
    const auto [width, height] = twoNumbers(image, "data-size");
    // The window is centred on the origin unless data-at moves it. That attribute counts y upwards
    // from the bottom of the screen while SVG counts downwards: size "200 100" at "300 400" gives
    // left -100 + 300 = 200 and top -50 + 1024 - 400 = 574.
    Window window{-width / 2, -height / 2, static_cast<int>(width), static_cast<int>(height)};
    if (image.element.attribute("data-at")) {
        const auto [x, y] = twoNumbers(image, "data-at");
        window.left += x;
        window.top += ScreenHeight - y;
    }
    return window;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Output {
    std::string name;
    int variant;
};

std::vector<Output> outputsOf(pugi::xml_node element) {
    // XML 1.0 cannot hold the control character itself, so the sheet spells it as four characters.
    const std::string name = replaced(element.attribute("data-file").value(), "\\x03", "\x03");
    std::vector<Output> outputs;
    // With data-each="3", "hair%d.png" yields hair1.png to hair3.png in variants 1 to 3. Without
    // the attribute there is one output, in variant 1.
    for (int variant = 1; variant <= element.attribute("data-each").as_int(1); ++variant) {
        outputs.push_back({replaced(name, "%d", std::to_string(variant)), variant});
    }
    // These come on top of the outputs above, and the baby's number selects the variant.
    if (element.attribute("data-per-baby").as_bool()) {
        for (int baby = 1; baby <= Babies; ++baby)
            outputs.push_back({"baby" + std::to_string(baby) + '/' + name, baby});
    }
    return outputs;
}

}  // namespace

Jobs pictureJobs(const fs::path& artFolder) {
    const Sheets sheets(artFolder);
    Jobs jobs;
    for (const auto& [path, sheet] : sheets.all()) {
        for (const auto& match : sheet.xml.select_nodes("//*[@data-file]")) {
            const Part image{&sheet, match.node()};
            const Window window = windowOf(image);
            for (const auto& [name, variant] : outputsOf(image.element)) {
                const std::string svg = standaloneSvg(sheets, image, window, variant);
                // The lambda copies the text and the window, because the job runs after `sheets`
                // and these locals are gone.
                jobs.push_back({name, path, svg, [=](const fs::path& target) { renderPng(svg, window, target); }});
            }
        }
    }
    return jobs;
}

}  // namespace bake
