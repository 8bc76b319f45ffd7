#include "activities/toolkit/care_motions.h"

namespace game {
namespace {

Action accompanied(SoundId (*play)(const std::string&), const std::string& sound, const Action& meanwhile) {
    const auto id = std::make_shared<SoundId>();
    return Sequence([=] { *id = play(sound); }, meanwhile, [id] { stopSound(*id); });
}

}  // namespace

Tween arrive(Vec2 wayIn) {
    return BackOut(MoveBy(1, wayIn));
}

Tween depart(Vec2 wayIn) {
    return BackIn(MoveBy(1, -wayIn));
}

void slideIn(Node* node, Vec2 wayIn, Seconds delay, const Closure& then, const std::string& sound) {
    node->run(Sequence(Delay(delay), Play(sound), arrive(wayIn), then));
}

void slideOut(Node* node, Vec2 wayIn, Seconds delay, const Closure& then, const std::string& sound) {
    node->run(Sequence(Delay(delay), Play(sound), depart(wayIn), then));
}

Tween hopTo(Vec2 point, Seconds duration) {
    return JumpTo(duration, point, 100, 1);
}

Action flyTo(Vec2 home, Seconds duration) {
    return Sequence(Play(ToolReturn_Sound), BackInOut(MoveTo(duration, home)));
}

Closure startOn(Node* node, const Action& action) {
    return [=] { node->run(action); };
}

Action withSound(const std::string& sound, const Action& meanwhile) {
    return accompanied(playSound, sound, meanwhile);
}

Action withLoop(const std::string& sound, const Action& meanwhile) {
    return accompanied(loopSound, sound, meanwhile);
}

Action pour(const Pour& how) {
    return Sequence(
        hopTo(how.at), RotateTo(0.5, how.angle), [stream = how.stream] { stream->show(); }, how.meanwhile,
        [stream = how.stream] { stream->hide(); }, how.then, RotateTo(0.5, 0));
}

Action DustbinEffect() {
    const auto lean = [](float height, float angle) { return Together(ScaleTo(0.2, 1, height), RotateTo(0.2, angle)); };
    return Sequence(lean(1.1, -2), lean(1.2, 0), lean(1.1, 2), lean(1, 0));
}

}  // namespace game
