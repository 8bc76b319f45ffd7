/*
 * Replaces the outside world for a run: logging, sound, the host and drawing. A sound request
 * checks that its file exists, reports a missing one through the log and then goes into the
 * journal that these objects share. The audio state kept alongside lets a test ask afterwards what
 * still loops or was stopped.
 */
#include "autoplay/stand_ins.h"

#include "bridges/vandrel.h"

namespace autoplay {

void JournalLog::unusable(const std::string& file, const std::string& /*reason*/) {
    // The set lets just the first report through, so a file played a hundred times is journaled as
    // missing once.
    if (reported_.insert(file).second) journal_.record(Journal::Kind::Missing, file);
}

void JournalAudio::check(const std::string& file) {
    if (!exists(folder_ / file)) log_.unusable(file, "there is no such file");
}

engine::SoundId JournalAudio::playEffect(const std::string& file, Playback playback) {
    check(file);
    journal_.record(Journal::Kind::Sound, file);
    const engine::SoundId id{++played_};
    // A replay overwrites the earlier id, so stopping the earlier playing afterwards does not make
    // stopped() true.
    lastPlayed_[file] = id;
    if (playback == Playback::Looped) loops_[id] = file;
    return id;
}

void JournalAudio::stopEffect(engine::SoundId id) {
    loops_.erase(id);
    for (auto& [file, last] : lastPlayed_) {
        if (last == id) last = engine::SoundId::None;
    }
}

void JournalAudio::playMusic(const std::string& file) {
    check(file);
    journal_.record(Journal::Kind::Sound, file);
    musicStarted_ = true;
}

std::vector<std::string> JournalAudio::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : loops_) files.push_back(file);
    return files;
}

bool JournalAudio::stopped(const std::string& file) const {
    return lastPlayed_.contains(file) && lastPlayed_.at(file) == engine::SoundId::None;
}

void ScriptedHost::tell(Class /*owner*/, const std::string& method, const std::vector<int>& arguments) {
    journal_.record(Journal::Kind::Host, game::describeCall(method, arguments));
    if (method == "RewardVideoAD" && script.rewardsVideos)
        game::Vandrel::postRewardNews(game::Vandrel::RewardNews::Earned);
}

std::string ScriptedHost::ask(Class /*owner*/, const std::string& method) {
    journal_.record(Journal::Kind::Host, method);
    // A method without a scripted answer gets an empty string, and operator[] adds that entry to
    // the script.
    return script.answers[method];
}

std::unique_ptr<engine::Canvas> BlindRenderer::createCanvas(engine::Size size) {
    class BlindCanvas final : public engine::Canvas {
    public:
        explicit BlindCanvas(engine::Size extent) : size_(extent) {}
        [[nodiscard]] engine::Size size() const override { return size_; }
        void paint(std::span<const engine::Stroke> /*strokes*/) override {}

    private:
        engine::Size size_;
    };
    return std::make_unique<BlindCanvas>(size);
}

}  // namespace autoplay
