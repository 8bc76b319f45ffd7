/*
 * Builds the motions that care scenes put together into sequences. slideIn and slideOut go through
 * slide and moveAll, which give several things one motion, one sound and one sequel. The functions
 * that return a Tween, an Action or a Closure start nothing until the result is run.
 */
#include "activities/toolkit/care_motions.h"

namespace game {
namespace {

Action accompanied(SoundId (*play)(const std::string&), const std::string& sound, const Action& meanwhile) {
    // The id is known only once the sound plays, so the first and last steps share it through this
    // pointer. Copies of the action share it too, so they must not run at the same time.
    const auto id = std::make_shared<SoundId>();
    return Sequence([=] { *id = play(sound); }, meanwhile, [id] { stopSound(*id); });
}

}  // namespace

void moveAll(const Nodes& things, const Action& motion, const Closure& then) {
    // Actions advance in the order they were started, so the last thing is the last to get there.
    for (Node* thing : things) thing->run(thing == things.back() ? Sequence(motion, then) : motion);
}

void slide(const Nodes& things, const Tween& way, Seconds delay, const Closure& then, const std::string& sound) {
    moveAll(things, Sequence(Delay(delay), way), then);
    // The sound is a second action beside the first thing's motion. front() needs at least one
    // thing.
    things.front()->run(Sequence(Delay(delay), Play(sound)));
}

void slideIn(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then, const std::string& sound) {
    slide(things, arrive(wayIn), delay, then, sound);
}

void slideOut(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then, const std::string& sound) {
    // Takes the same `wayIn` as slideIn and reverses it: FromRight, {-1000, 0}, leaves by {1000,
    // 0}.
    slide(things, BackIn(MoveBy(1, -wayIn)), delay, then, sound);
}

Tween arrive(Vec2 wayIn) {
    return BackOut(MoveBy(1, wayIn));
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
    return Sequence(hopTo(how.at), RotateTo(0.5, how.angle), thenShow(how.stream), how.meanwhile, thenHide(how.stream),
                    how.then, RotateTo(0.5, 0));
}

Action DustbinEffect() {
    const auto lean = [](float height, float angle) { return Together(ScaleTo(0.2, 1, height), RotateTo(0.2, angle)); };
    // Ends at height 1 and angle 0, whatever the bin had before.
    return Sequence(lean(1.1, -2), lean(1.2, 0), lean(1.1, 2), lean(1, 0));
}

}  // namespace game
