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
    return {next<float>(words), next<float>(words)};
}

void takeShot(Camera* camera, const std::string& name) {
    if (camera == nullptr) throw std::invalid_argument("the script's \"shot " + name + "\" needs --shots DIR");
    camera->save(name);
}

}  // namespace

void playScript(Rig& rig, std::istream& script, Camera* camera) {
    Finger finger(rig);
    std::istringstream words;
    const std::map<std::string, Closure> commands{
        {"tap", [&] { finger.tap(nextPoint(words)); }},
        {"down", [&] { finger.down(nextPoint(words)); }},
        {"move", [&] { finger.jumpTo(nextPoint(words)); }},
        {"up", [&] { finger.up(); }},
        {"back", [&] { finger.backKey(); }},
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
