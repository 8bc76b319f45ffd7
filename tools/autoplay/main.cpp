/*
 * Turns the command line into a Request, builds a Rig with the watchers it asks for, and plays.
 * Random touches come first if wanted, then either the script or a playthrough. The exit status is
 * 0 for a completed run without Missing events, 1 if there were some or play failed, and 2 for an
 * invalid argument.
 */
#include <fstream>
#include <iostream>
#include <map>
#include <utility>

#include "autoplay/bench.h"
#include "autoplay/camera.h"
#include "autoplay/monkey.h"
#include "autoplay/playthrough.h"
#include "autoplay/script.h"
#include "common/globals.h"
#include "platform/memory.h"

namespace autoplay {
namespace {

constexpr auto Usage = R"(usage: autoplay SCENE [options]
  SCENE             a screen's class name, or "all": from launch through the ten level entries
  --character N     the baby, 1 to 4
  --seed N          the same seed gives the same run
  --banner PX       the top banner's height
  --shots DIR       saves a picture at each waiting step and once a second between them
  --script FILE     plays its lines: tap X Y, down X Y, move X Y, up, back, wait SECONDS, shot NAME (needs --shots);
                    a touch line may end in its finger's number: down X Y 2, up 2; finger 1 where it names none
  --monkey SECONDS  first makes random touches for that long
  --let-go          lets go too early once at every holding step
  --interrupt       opens and closes the exit pop-up at every waiting step
  --follow-hand     does just what the hint hand shows, and fails where that is not enough
  --bench           draws and times every frame
)";

// Filled in by parse and read-only afterwards. An empty shots or script means that the option was
// not given.
struct Request {
    std::string screen;
    Rig::Options rig{.echo = &std::cout};
    Child::Habits habits;
    std::string shots, script;
    Seconds monkey = 0;
    bool bench = false;
};

/// What each option does to the request. `next` gives the option's argument.
std::map<std::string, Closure> optionsOf(Request& request, const std::function<std::string()>& next) {
    // The closures refer to request and next rather than copying them, so both must outlive the
    // map. An option takes an argument by calling next, which removes it from the words still to
    // be parsed.
    return {
        {"--character", [&] { request.rig.character = std::stoi(next()); }},
        {"--seed", [&] { request.rig.seed = static_cast<std::uint32_t>(std::stoul(next())); }},
        {"--banner", [&] { request.rig.banner = std::stoi(next()); }},
        {"--shots", [&] { request.shots = next(); }},
        {"--script", [&] { request.script = next(); }},
        {"--monkey", [&] { request.monkey = std::stod(next()); }},
        {"--let-go", [&] { request.habits.letsGo = true; }},
        {"--interrupt", [&] { request.habits.interrupts = true; }},
        {"--follow-hand", [&] { request.habits.followsHand = true; }},
        {"--bench", [&] { request.bench = true; }},
    };
}

// The first word is the scene, and the rest are options in any order. A repeated option that takes
// a value overwrites the earlier one.
Request parse(std::span<char*> words) {
    const std::function<std::string()> next = [&] {
        if (words.empty()) throw std::invalid_argument("an argument is missing");
        // Returns the first word and shortens the span by one. The option loop relies on this to
        // come to an end.
        return std::string(std::exchange(words, words.subspan(1)).front());
    };
    Request request{.screen = next()};
    const auto options = optionsOf(request, next);
    while (!words.empty()) {
        const std::string option = next();
        if (!options.contains(option)) throw std::invalid_argument("there is no option " + option);
        options.at(option)();
    }
    // Checked after the loop, so the default is covered as well as a given number.
    if (request.rig.character < 1 || request.rig.character > BabyCount)
        throw std::invalid_argument("there is no such baby");
    // Worked out last, because either option may appear anywhere on the line.
    request.rig.pixels = request.bench || !request.shots.empty();
    return request;
}

void play(Rig& rig, const Request& request, Camera* camera) {
    Child child(rig, request.habits);
    openScreen(rig, request.screen);
    // The monkey shares the rig's seed, so one number reproduces the whole run.
    if (request.monkey > 0) monkeyAround(child, request.screen, request.monkey, request.rig.seed);
    // A script replaces the playthrough. Without one, the child plays by its habits, and the
    // longest rub goes to the error stream, apart from the bench report.
    if (request.script.empty()) {
        playThrough(child, request.screen);
        if (child.longestRub > 0) std::cerr << "The longest rub took " << std::lround(child.longestRub) << " s\n";
        return;
    }
    std::ifstream script(request.script);
    if (!script) throw std::invalid_argument("cannot read " + request.script);
    playScript(rig, script, camera);
}

// The rig is declared first because the camera and the bench hold references to it, and locals are
// destroyed in reverse order.
int run(const Request& request) {
    Rig rig(request.rig);
    std::optional<Camera> camera;
    if (!request.shots.empty()) camera.emplace(rig, request.shots);
    std::optional<Bench> bench;
    if (request.bench) bench.emplace(rig);

    play(rig, request, camera ? &*camera : nullptr);
    if (bench) bench->report(std::cout);
    // A run that reached its end still fails if anything was recorded as missing.
    return rig.journal().texts(Journal::Kind::Missing).empty() ? 0 : 1;
}

}  // namespace
}  // namespace autoplay

int main(int argc, char** argv) {
    platform::releaseLargeBlocksWhenFreed();
    try {
        return autoplay::run(autoplay::parse(std::span(argv, argc).subspan(1)));
    } catch (const std::invalid_argument& error) {
        // std::stoi and its relatives also throw invalid_argument for text that is no number, so
        // "--seed abc" ends here with the usage. A number out of range throws out_of_range and
        // goes to the handler below.
        std::cerr << "autoplay: " << error.what() << '\n' << autoplay::Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
        return 1;
    }
}
