/*
 * Starts the built program in a scratch folder and checks its exit status and what it printed.
 * Each test hands run() a short script, and output() then gives everything that run wrote to
 * either stream.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/scratch_folder.h"

namespace desktop {
namespace {

/// Runs the real program from a shell script, in which it is $GAME.
class DesktopProgram : public testing::Test {
protected:
    // The environment is emptied of displays first and the wrapper comes after that, so a virtual
    // display it sets up reaches the script. With bash -e the first failing command ends the
    // script and gives the status; -1 means the shell did not exit normally.
    [[nodiscard]] int run(const std::string& script, const std::string& wrapper = "") const {
        folder.write("script", script);
        const std::string command = "cd '" + folder.path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                                    "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=\"$PWD\" GAME='" KELVANTORIA_PROGRAM "' " +
                                    wrapper + " bash -e script >output 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    [[nodiscard]] std::string output() const { return folder.read("output"); }

    ScratchFolder folder;
};

TEST_F(DesktopProgram, SaysSoWhenThereIsNoDisplay) {
    EXPECT_EQ(run(R"("$GAME")"), 1);
    EXPECT_NE(output().find("no display"), std::string::npos) << output();
}

TEST_F(DesktopProgram, SaysSoWhenThereIsNoAssetFolder) {
    // The copy has no assets beside it, and the message must name the place where it looked.
    EXPECT_EQ(run(R"(mkdir bin; cp "$GAME" bin; bin/kelvantoria)"), 1);
    EXPECT_NE(output().find("bin/assets"), std::string::npos) << output();
}

TEST_F(DesktopProgram, FitsASmallDisplayAndIsLeftByEscapeOnTheTitleScreen) {
    // The timeouts keep a stuck program from hanging the test, and the trap prints the log even on
    // failure. Escape is sent until the process is gone, and wait passes on its status.
    const std::string script = R"(
        timeout 120 "$GAME" 2>log & game=$!
        trap 'cat log' EXIT
        window=$(timeout 60 xdotool search --sync --onlyvisible --name kelvantoria)
        xdotool getwindowgeometry $window
        until grep -q AppOpenMethod log; do kill -0 $game; sleep 0.1; done
        xdotool windowfocus $window
        while kill -0 $game 2>/dev/null; do xdotool key Escape; sleep 0.3; done
        wait $game)";
    EXPECT_EQ(run(script, "xvfb-run --auto-servernum --server-args='-screen 0 800x600x24 -noreset'"), 0) << output();
    // The stage's ratio of 3 to 4 at a height that fits into 600: 540 * 3 / 4 = 405.
    EXPECT_NE(output().find("405x540"), std::string::npos) << output();
}

}  // namespace
}  // namespace desktop
