/*
 * Turns a text script into touches, waits and screenshots. Each line is loaded into one shared
 * stream, where its first word picks the command and the command reads its own arguments from the
 * rest. Fingers are kept for the whole script, so that a later line can move or lift what an
 * earlier one put down.
 */
#include "autoplay/script.h"

#include <map>
#include <sstream>

#include "autoplay/finger.h"

namespace autoplay {
namespace {

template <class T>
T next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::invalid_argument("a line of the script lacks an argument");
    return value;
}

Vec2 nextPoint(std::istream& words) {
    // Braces evaluate from left to right, so X is read before Y; the arguments of an ordinary call
    // have no such order.
    return {next<float>(words), next<float>(words)};
}

/// The finger that a touch line names last, finger 1 where it names none.
int fingerNumber(std::istream& words) {
    int number = 1;
    // Skipping blanks first lets trailing spaces count as no number. "tap 5 5" gives 1 and "tap 5
    // 5 2" gives 2, while "tap 5 5 x" and "tap 5 5 0" throw.
    if (!(words >> std::ws).eof() && (!(words >> number) || number < 1))
        throw std::invalid_argument("a finger is numbered from 1 up");
    return number;
}

void takeShot(Camera* camera, const std::string& name) {
    if (camera == nullptr) throw std::invalid_argument("the script's \"shot " + name + "\" needs --shots DIR");
    camera->save(name);
}

}  // namespace

void playScript(Rig& rig, std::istream& script, Camera* camera) {
    std::map<int, Finger> fingers;
    std::istringstream words;
    const auto named = [&]() -> Finger& {
        const int number = fingerNumber(words);
        // Makes the finger at its first mention and finds the same one afterwards. The script
        // counts from 1, the constructor's argument from 0.
        return fingers.try_emplace(number, rig, number - 1).first->second;
    };
    // A touch line names its finger after its point.
    const auto touchAt = [&](const std::function<void(Finger&, Vec2)>& touch) -> Closure {
        // The touch is copied, because touchAt's parameter is gone by the time the command runs.
        return [&, touch] {
            const Vec2 point = nextPoint(words);
            touch(named(), point);
        };
    };
    const std::map<std::string, Closure> commands{
        {"tap", touchAt(&Finger::tap)},
        {"down", touchAt(&Finger::down)},
        {"move", touchAt([](Finger& finger, Vec2 point) { finger.jumpTo(point); })},
        {"up", [&] { named().up(); }},
        {"back", [&] { Finger(rig).backKey(); }},
        {"wait", [&] { rig.wait(next<Seconds>(words)); }},
        {"shot", [&] { takeShot(camera, next<std::string>(words)); }},
    };
    for (std::string line; std::getline(script, line);) {
        words = std::istringstream(line);
        std::string command;
        if (!(words >> command)) continue;
        if (!commands.contains(command))
            throw std::invalid_argument("the script's line \"" + line + "\" means nothing");
        commands.at(command)();
    }
    rig.journal().record(Journal::Kind::Done);
}

}  // namespace autoplay
