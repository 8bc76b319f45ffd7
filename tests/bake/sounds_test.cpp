/*
 * Checks how text recipes become sound jobs and how their faults are reported. A test writes a
 * recipe file and perhaps a tune into a scratch folder, turns them into jobs, and then compares
 * the recipes, bakes a sound or collects the complaint.
 */
#include <gmock/gmock.h>

#include "bake/sources.h"
#include "support/scratch_folder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SoundRecipes : public testing::Test {
protected:
    void write(const std::string& file, const std::string& text) const { folder_.write(file, text); }

    // Each call replaces the same file, so jobs from an earlier call can be compared with those
    // after an edit. The jobs come in the order of their sounds.
    [[nodiscard]] Jobs jobsOf(const std::string& recipes) const {
        write("test.sounds", recipes);
        return soundJobs(folder_.path());
    }

    // Runs the job directly, so it is made again even if its output is already there.
    [[nodiscard]] std::string baked(const Job& job) const {
        job.make(folder_ / job.output);
        return readFile(folder_ / job.output);
    }

    [[nodiscard]] std::string complaintAbout(const std::string& recipes) const {
        try {
            const Jobs jobs = jobsOf(recipes);
            // Capturing starts only once the recipes are read. An exception from jobsOf would
            // otherwise leave the capture open for the next case.
            testing::internal::CaptureStderr();
            bakeAll(jobs, folder_ / "baked");
            return testing::internal::GetCapturedStderr();
        } catch (const std::exception& error) {
            return error.what();
        }
    }

private:
    ScratchFolder folder_;
};

TEST_F(SoundRecipes, AnEditRebakesOnlyTheSoundsThatUseIt) {
    const std::string sounds = "sound a.mp3\n tone 440\nsound b.mp3\n tune b.abc\n";
    write("b.abc", "CDE");
    const Jobs before = jobsOf("part tone pitch\n synth 1 sine $pitch\n" + sounds);

    const Jobs newPart = jobsOf("# A comment\npart tone pitch\n synth 2 sine $pitch\n" + sounds);
    // Sound a uses the edited part and must change. Sound b must not, although the added comment
    // moved its lines down.
    EXPECT_NE(newPart[0].recipe, before[0].recipe);
    EXPECT_EQ(newPart[1].recipe, before[1].recipe);

    // The recipe file keeps its text here, so the change has to come from what the tune file
    // holds.
    write("b.abc", "EDC");
    const Jobs newTune = jobsOf("part tone pitch\n synth 1 sine $pitch\n" + sounds);
    EXPECT_EQ(newTune[0].recipe, before[0].recipe);
    EXPECT_NE(newTune[1].recipe, before[1].recipe);
}

TEST_F(SoundRecipes, NoiseAndChanceFallTheSameWayEveryTime) {
    const Job job = jobsOf("sound a.mp3\n synth 0.05 whitenoise | scatter 5 0.2 6\n say 200 1 Yes\n").at(0);
    // The recipe joins noise, scattering and speech, and two bakes of it have to agree byte for
    // byte.
    EXPECT_EQ(baked(job), baked(job));
}

TEST_F(SoundRecipes, ABrokenOneIsReportedWithItsSource) {
    const std::pair<std::string, std::string> cases[]{
        {"noise a.mp3\n", "test.sounds:1: expected"},
        {"sound a.mp3\n", "nothing to hear"},
        {"sound a.mp3\n loop long\n", "test.sounds:2: \"long\" is not a number"},
        {"sound a.mp3\n synth 1 sine $pitch\n", "no setting is called $pitch"},
        {"part p pitch\n synth 1 sine $pitch\nsound a.mp3\n p\n", "settings do not match"},
        {"part p\n p\nsound a.mp3\n p\n", "uses itself"},
        {"sound a.mp3\n tune lost.abc\n", "lost.abc"},
        {"sound a.mp3\n kazoo\n", "no source or part is called kazoo"},
        {"sound a.mp3\n synth 1 sine 440 | wobble\n", "sox failed"},
        {"sound a.mp3\n synth 1 sine 440 vol 0\n", "only silence"},
        {"sound a.mp3\n loudness -36\n synth 0.3 sine 440\n", "too quiet"},
        {"sound a.mp3\n notes 12 c2/3\n", "abc2midi"},
    };
    for (const auto& [recipes, fault] : cases) {
        // Some faults show on reading and others only on baking, but all have to name the recipe
        // file.
        EXPECT_THAT(complaintAbout(recipes), AllOf(HasSubstr("test.sounds"), HasSubstr(fault))) << recipes;
    }
}

}  // namespace
}  // namespace bake
