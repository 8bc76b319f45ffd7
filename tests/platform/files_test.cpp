/*
 * Tests reading assets and keeping the player's store against real files, many of them broken on
 * purpose. The asset tests expect one log line for an unusable file and an empty result instead of
 * a failure. The store tests check that a change is on disk at once, that several copies of the
 * game merge their changes, and that a file which cannot be used is moved aside or left alone.
 * Since limits, signals and races belong to processes, some of them fork copies of the test and
 * judge them by exit status, by log lines and by what is on disk.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include "pictures.h"
#include "platform/file_assets.h"
#include "platform/file_store.h"
#include "support/kept_log.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

using engine::Size;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Every description gets the same single image, so a test that finds no images knows that the
// whole description was refused.
std::string plist(const std::string& entries) {
    return "<plist><dict><key>images</key><array><string>dot.png</string></array>" + entries + "</dict></plist>";
}

class AssetFiles : public testing::Test {
protected:
    void square(const std::string& name, int side) const {
        paintPng(folder / name, side, side, [](int, int) { return Red; });
    }
    /// The one line logged since the last call names this file.
    void expectComplaint(const std::string& file) {
        // A failed assertion leaves only this helper, and the lines then stay in the log for the
        // next call.
        ASSERT_EQ(log.lines.size(), 1U) << file;
        EXPECT_TRUE(log.lines[0].starts_with(file + ": ")) << log.lines[0];
        log.lines.clear();
    }

    ScratchFolder folder;
    KeptLog log;
    FileAssets assets{folder.path(), log, FileAssets::Decoding::OnDemand};
};

TEST_F(AssetFiles, ImagesAreCachedAndLookedForInTheChosenSubfolderFirst) {
    square("face.png", 10);
    square("baby2/face.png", 20);
    square("spoon.png", 30);
    // Comparing the handles shows that both calls give the same texture, not just an equal one.
    EXPECT_EQ(assets.image("face.png"), assets.image("face.png"));
    EXPECT_EQ(assets.image("face.png")->size(), (Size{10, 10}));
    assets.searchFirst("baby2");
    // The new folder counts although the other face.png is already cached, and spoon.png is still
    // found outside it.
    EXPECT_EQ(assets.image("face.png")->size(), (Size{20, 20}));
    EXPECT_EQ(assets.image("spoon.png")->size(), (Size{30, 30}));
}

TEST_F(AssetFiles, UnusableImageOrFontIsOneLogLineAndHasNoSize) {
    square("whole.png", 10);
    const std::string whole = folder.read("whole.png");
    // The end chunk of a PNG takes 12 bytes, so cutting 20 also takes the tail of the chunk before
    // it.
    folder.write("short.png", whole.substr(0, whole.size() - 20));
    // Byte 16 is the highest byte of the width, which turns 10 into 2130706442.
    folder.write("huge.png", std::string(whole).replace(16, 1, "\x7f"));
    folder.write("empty.png", "");
    folder.write("broken.ttf", "not a font");
    for (const auto* file : {"missing.png", "short.png", "huge.png", "empty.png"}) {
        // The cache is emptied after each round, so the second one has to look for the file again
        // and still logs nothing new.
        for (int time = 0; time < 2; ++time, assets.forgetImages()) EXPECT_EQ(assets.image(file)->size(), Size{});
        expectComplaint(file);
    }
    for (const auto* font : {"missing.ttf", "broken.ttf"}) {
        // The texts differ, so the second cannot be answered by a cached text. The complaint is
        // about the font and comes once.
        for (const auto* text : {"1%", "2%"}) EXPECT_EQ(assets.text(text, {font, 40})->size(), Size{});
        expectComplaint(font);
    }
}

TEST_F(AssetFiles, ParticleDescriptionIsReadByItsKeys) {
    folder.write("a.plist", plist("<key>rate</key><integer>30</integer><key>gravityY</key><real> -2.5 </real>"
                                  "<key>additive</key><true/><key>alongPath</key><false/><key>colors</key>"
                                  "<array><string>#ff8000</string><string>#01020304</string></array>"));
    const auto style = assets.particles("a.plist");
    EXPECT_EQ(style->images, std::vector<std::string>{"dot.png"});
    // Six digits mean an opaque colour, eight give the opacity as well.
    EXPECT_EQ(style->colors, (std::vector<engine::Color>{{255, 128, 0, 255}, {1, 2, 3, 4}}));
    EXPECT_EQ(style->rate, 30);
    EXPECT_EQ(style->gravityY, -2.5);
    // The description does not mention this key, so the default stays.
    EXPECT_EQ(style->life, 1);
    EXPECT_TRUE(style->additive);
    EXPECT_FALSE(style->alongPath);
}

TEST_F(AssetFiles, UnusableParticleDescriptionIsOneLogLineAndShowsNothing) {
    folder.write("cut.plist", "<plist><dict>");
    folder.write("other.plist", "<svg/>");
    folder.write("key.plist", plist("<key>raet</key><real>1</real>"));
    // A number parser may well accept "nan", so it has to be refused separately.
    folder.write("number.plist", plist("<key>rate</key><real>nan</real>"));
    folder.write("colour.plist", plist("<key>colors</key><array><string>#ggg000</string></array>"));
    for (const auto* file :
         {"missing.plist", "cut.plist", "other.plist", "key.plist", "number.plist", "colour.plist"}) {
        for (int time = 0; time < 2; ++time) EXPECT_TRUE(assets.particles(file)->images.empty());
        expectComplaint(file);
    }
}

class StoreFile : public testing::Test {
protected:
    FileStore open(engine::Log& into) { return {folder / "data/store.txt", into}; }
    FileStore open() { return open(log); }

    /// Changes the store in a process that may write only so many bytes to a file, and returns how that ended.
    int writeWithRoomFor(rlim_t bytes, void (*atTheLimit)(int)) {
        // The limits and the signal handler stay with the child, so the test itself can go on
        // writing.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit room{bytes, bytes}, noCore{0, 0};
            setrlimit(RLIMIT_FSIZE, &room);
            setrlimit(RLIMIT_CORE, &noCore);
            // A write beyond the limit raises this signal. Ignored, it lets the write fail like
            // one on a full disk; left at its default, it kills the process in the middle of the
            // write.
            std::signal(SIGXFSZ, atTheLimit);
            FileStore store = open();
            store.setInteger("page", 2);
            // Leaves without destructors, which would otherwise remove the scratch folder that the
            // parent still uses. Status 0 means that the new value holds in memory and that one
            // line was logged.
            _exit(store.integer("page") == 2 && log.lines.size() == 1 ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    /// Each key is set to 1 by a process of its own. They all start on the file first, and are then let go at once.
    /// Returns the lines that they logged.
    std::vector<std::string> inCopiesReleasedTogether(const std::vector<std::string>& keys) {
        // Three pipes: the copies report on the first that they are ready, wait on the second for
        // its end, and send their log lines through the third.
        int ready[2], go[2], said[2];
        if (pipe(ready) != 0 || pipe(go) != 0 || pipe(said) != 0)
            throw std::system_error(errno, std::generic_category());
        std::vector<pid_t> copies;
        for (const std::string& key : keys) {
            const pid_t copy = fork();
            if (copy == 0) {
                // The read below ends only when no process holds the writing end, so each copy
                // gives up the one it inherited.
                close(go[1]);
                KeptLog own;
                FileStore store = open(own);
                char byte = 0;
                // A result of 0 is the end of the pipe, which is the signal to go; nothing is ever
                // written into it.
                if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 0) _exit(1);
                store.setInteger(key, 1);
                for (const std::string& line : own.lines) {
                    // Each line goes out in a single write, which a pipe keeps in one piece when
                    // it is short, so lines of different copies do not mix.
                    if (write(said[1], (line + '\n').data(), line.size() + 1) < 0) _exit(1);
                }
                _exit(0);
            }
            copies.push_back(copy);
        }
        // While the parent held the writing end of the third pipe, its reading loop below would
        // not end.
        for (const int end : {ready[1], go[0], said[1]}) close(end);
        char byte = 0;
        for (std::size_t started = 0; started < keys.size() && read(ready[0], &byte, 1) == 1;) ++started;
        // Closing the last writing end wakes all the copies together, which a byte for each could
        // not do.
        close(go[1]);
        std::string text;
        char buffer[4096];
        // Read to the end before waiting for the copies: one that filled the pipe would otherwise
        // block and not exit.
        for (ssize_t got = 0; (got = read(said[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        for (const int end : {ready[0], said[0]}) close(end);
        for (const pid_t copy : copies) {
            int status = -1;
            waitpid(copy, &status, 0);
            EXPECT_EQ(status, 0);
        }
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    /// The names in a folder of the scratch folder, in order.
    [[nodiscard]] std::vector<std::string> names(const std::string& inside) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder / inside)) {
            found.push_back(entry.path().filename());
        }
        // A directory is listed in no particular order.
        std::ranges::sort(found);
        return found;
    }

    /// How the log ends a line about a file that is not written over, at the start and at a change.
    static constexpr std::string_view StartUnsaved =
        "is left as it is, and nothing is written over it while that lasts";
    static constexpr std::string_view ChangeUnsaved = "is not saved, but keeps its value in this run";

    ScratchFolder folder;
    KeptLog log;
};

TEST_F(StoreFile, EachChangeIsOnDiskAtOnce) {
    FileStore store = open();
    EXPECT_EQ(store.integer("a key"), 0);
    store.setInteger("a key", -3);
    store.setBoolean("rated", true);
    // Each open() here reads the file anew while the first store is still alive, so the change
    // cannot have waited for its end.
    EXPECT_EQ(open().integer("a key"), -3);
    EXPECT_TRUE(open().boolean("rated"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoreFile, KillOrFullDiskAtAnyByteLeavesTheOldContents) {
    open().setInteger("page", 1);
    const std::string before = folder.read("data/store.txt");
    // The new contents are as long as the old ones, with a 2 in place of the 1, so every limit
    // below that size stops the write short.
    for (rlim_t bytes = 0; bytes < before.size(); ++bytes) {
        EXPECT_EQ(writeWithRoomFor(bytes, SIG_IGN), 0);
        EXPECT_TRUE(WIFSIGNALED(writeWithRoomFor(bytes, SIG_DFL)));
        EXPECT_EQ(folder.read("data/store.txt"), before);
    }
    open().setInteger("page", 3);
    EXPECT_EQ(open().integer("page"), 3);
    EXPECT_THAT(names("data"), ElementsAre("store.txt", "store.txt.lock"));  // No draft of a killed copy is left.
}

TEST_F(StoreFile, CorruptFileReadsAsDefaultsAndIsKeptAsideBesideTheEarlierOnes) {
    // In turn: empty, without the closing line, cut off within it, bytes that are not text, and a
    // number too large for an int.
    const std::vector<std::string> broken{"", "1 page\n", "1 page\nen", "1 page\n\xff\xfe\nend\n",
                                          "9999999999 page\nend\n"};
    const auto aside = [](std::size_t index) {
        // The first is named ".corrupt", the second ".corrupt-2", the third ".corrupt-3".
        return "data/store.txt.corrupt" + (index == 0 ? "" : "-" + std::to_string(index + 1));
    };
    for (std::size_t index = 0; index < broken.size(); ++index) {
        folder.write("data/store.txt", broken[index]);
        log.lines.clear();
        FileStore store = open();
        EXPECT_EQ(store.integer("page"), 0) << index;
        store.setInteger("page", 4);
        EXPECT_EQ(open().integer("page"), 4);
        // Only the first start finds a broken file; the second one reads what the change has
        // written.
        ASSERT_EQ(log.lines.size(), 1U);
        EXPECT_TRUE(log.lines[0].ends_with(" is kept as " + (folder / aside(index)).string())) << log.lines[0];
    }
    // Checked after all the rounds, so a later file that replaced an earlier one would be noticed.
    for (std::size_t index = 0; index < broken.size(); ++index) EXPECT_EQ(folder.read(aside(index)), broken[index]);
}

TEST_F(StoreFile, FileThatCannotBeReadOrMovedAsideIsLeftAsItIsForTheWholeRun) {
    namespace fs = std::filesystem;
    const std::string stored = "1 Selection_LockOpen_2\nend\n";
    // The name with ".lock" has 255 characters, which is still allowed, so only moving the file
    // aside fails.
    const std::string tooLong(250, 's');  // With ".corrupt" after it, no folder takes the name.
    struct Case {
        std::string what, file;
        std::function<void()> make;
        // Tells whether the obstacle is unchanged after the store was used.
        std::function<bool()> asItWas;
    };
    const std::vector<Case> cases{
        {"a folder in its place", "data/store.txt", [&] { fs::create_directories(folder / "data/store.txt/inside"); },
         [&] { return fs::is_directory(folder / "data/store.txt/inside"); }},
        {"a link to itself", "data/store.txt",
         [&] {
             fs::create_directories(folder / "data");
             fs::create_symlink("store.txt", folder / "data/store.txt");
         },
         [&] {
             const fs::path link = folder / "data/store.txt";
             return fs::is_symlink(link) && fs::read_symlink(link) == "store.txt";
         }},
        {"a file for its folder", "data/store.txt", [&] { folder.write("data", stored); },
         [&] { return folder.read("data") == stored; }},
        {"broken, with a name too long to move aside", "data/" + tooLong,
         [&] { folder.write("data/" + tooLong, "1 Selection_LockOpen_2\n"); },
         [&] { return folder.read("data/" + tooLong) == "1 Selection_LockOpen_2\n"; }},
        {"not readable by its user", "data/store.txt",
         [&] {
             folder.write("data/store.txt", stored);
             fs::permissions(folder / "data/store.txt", fs::perms::none);
         },
         [&] {
             // The test itself has to read the file, so the owner gets that right back first.
             fs::permissions(folder / "data/store.txt", fs::perms::owner_read);
             return folder.read("data/store.txt") == stored;
         }},
    };
    for (const Case& each : cases) {
        if (each.what.starts_with("not readable") && geteuid() == 0) continue;  // Nothing stops the root from reading.
        fs::remove_all(folder / "data");
        log.lines.clear();
        each.make();
        FileStore store(folder / each.file, log);
        EXPECT_EQ(store.integer("Selection_LockOpen_2"), 0) << each.what;
        store.setInteger("Selection_LockOpen_3", 1);
        store.setBoolean("FirstTimeRateUs", true);
        EXPECT_EQ(store.integer("Selection_LockOpen_3"), 1) << each.what;
        EXPECT_TRUE(each.asItWas()) << each.what;
        // One line for the start and one for each of the two changes.
        EXPECT_THAT(log.lines, ElementsAre(EndsWith(StartUnsaved), EndsWith(ChangeUnsaved), EndsWith(ChangeUnsaved)))
            << each.what;
        // In one case "data" is itself a file and has nothing to list. Elsewhere only the file and
        // its lock may be there, no draft and no file set aside.
        if (fs::is_directory(folder / "data")) {
            const std::string name = fs::path(each.file).filename();
            EXPECT_THAT(names("data"), ElementsAre(name, name + ".lock")) << each.what;
        }
    }
}

TEST_F(StoreFile, TwoCopiesOfTheGameKeepEachOthersUnlocks) {
    folder.write("data/store.txt", "1 Selection_LockOpen_2\nend\n");
    // Both read the file before either changes it, so each one's memory lacks what the other adds.
    FileStore first = open(), second = open();
    first.setInteger("Selection_LockOpen_3", 1);
    second.setInteger("ColorSelection_LockOpen_5", 1);
    // By making its own change, the second copy has also taken over the unlock of the first.
    EXPECT_EQ(second.integer("Selection_LockOpen_3"), 1);
    first.setInteger("ColorSelection_LockOpen_7", 2);
    // Of two copies' values for one key the larger stays, so the 2 survives.
    second.setInteger("ColorSelection_LockOpen_7", 1);  // This copy never saw the 2.
    first.setInteger("Tries", 5);
    // A copy may lower what it set itself: without a change from elsewhere, 5 becomes 3.
    first.setInteger("Tries", 3);  // Its own change, which nobody else made.
    first.setBoolean("FirstTimeRateUs", true);

    const FileStore later = open();
    for (const auto& [key, value] : std::map<std::string, int>{{"Selection_LockOpen_2", 1},
                                                               {"Selection_LockOpen_3", 1},
                                                               {"ColorSelection_LockOpen_5", 1},
                                                               {"ColorSelection_LockOpen_7", 2},
                                                               {"Tries", 3},
                                                               {"FirstTimeRateUs", 1}}) {
        EXPECT_EQ(later.integer(key), value) << key;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoreFile, FileBrokenByAnotherProgramWhileTheGameRunsIsNotWrittenOver) {
    FileStore store = open();
    store.setInteger("Selection_LockOpen_2", 1);
    // The closing line is missing, as if another program were halfway through writing.
    folder.write("data/store.txt", "1 Selection_LockOpen_2\n1 Sel");
    store.setInteger("Selection_LockOpen_3", 1);
    EXPECT_EQ(folder.read("data/store.txt"), "1 Selection_LockOpen_2\n1 Sel");
    EXPECT_EQ(store.integer("Selection_LockOpen_3"), 1);
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST_F(StoreFile, ChangeWaitsAboutASecondForTheLockAndIsKeptForTheRunWhenItCannotHaveIt) {
    using namespace std::chrono_literals;
    FileStore store = open();
    store.setInteger("Selection_LockOpen_2", 1);
    const auto lockFromElsewhere = [&] {
        // The lock belongs to this opening of the file, so it holds off the store even within one
        // process. The file exists already, made by the change above.
        const int file = ::open((folder / "data/store.txt.lock").c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(flock(file, LOCK_EX), 0);
        return file;
    };

    int held = lockFromElsewhere();  // By a copy that is slow to let go: the change waits for it.
    std::thread letGo([&] {
        std::this_thread::sleep_for(200ms);
        // Closing the only descriptor gives up the lock.
        close(held);
    });
    store.setInteger("Selection_LockOpen_3", 1);
    letGo.join();
    EXPECT_EQ(open().integer("Selection_LockOpen_3"), 1);
    // An empty log shows that the change waited for the lock rather than giving up.
    EXPECT_TRUE(log.lines.empty());

    held = lockFromElsewhere();  // By one that is stuck.
    const std::string before = folder.read("data/store.txt");
    const auto start = std::chrono::steady_clock::now();
    store.setInteger("ColorSelection_LockOpen_5", 1);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bounds are wide, as a busy machine may take longer than the second or so that the store
    // waits.
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 3s);
    EXPECT_EQ(folder.read("data/store.txt"), before);
    EXPECT_EQ(store.integer("ColorSelection_LockOpen_5"), 1);
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr(" stays locked "), EndsWith(ChangeUnsaved))));
    close(held);

    store.setInteger("Tries", 1);  // Once the lock is free, the next change saves the one that waited too.
    EXPECT_EQ(open().integer("ColorSelection_LockOpen_5"), 1);
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST_F(StoreFile, ChangeAfterTheFileCouldNotBeReadReadsItAgain) {
    namespace fs = std::filesystem;
    const fs::path file = folder / "data/store.txt";
    struct Case {
        std::string what, contents;
        // The values expected in the end, both in the running store and in the file.
        std::map<std::string, int> then;
    };
    const std::vector<Case> cases{
        // Another copy saved a larger value, and a key that this one never saw.
        {"now whole",
         "2 Selection_LockOpen_3\n1 Selection_LockOpen_2\nend\n",
         {{"Selection_LockOpen_2", 1}, {"Selection_LockOpen_3", 2}, {"Tries", 1}}},
        {"now gone", "", {{"Selection_LockOpen_3", 1}, {"Tries", 1}}},
        {"now broken", "1 Sel", {{"Selection_LockOpen_3", 1}, {"Tries", 1}}},
    };
    for (const Case& each : cases) {
        fs::remove_all(folder / "data");
        log.lines.clear();
        // A folder in the place of the file makes the reading fail without the file being broken.
        fs::create_directories(file);  // Read as it is, it fails.
        FileStore store = open();
        store.setInteger("Selection_LockOpen_3", 1);  // Earned in this run, with the file still unreadable.
        EXPECT_TRUE(fs::is_directory(file)) << each.what;

        fs::remove_all(file);
        if (!each.contents.empty()) folder.write("data/store.txt", each.contents);
        // This change finds the obstacle gone, reads the file again and saves the earlier change
        // along with its own.
        store.setInteger("Tries", 1);
        // A log of its own, so that reading the result adds nothing to the lines checked below.
        KeptLog quiet;
        const FileStore later = open(quiet);
        for (const auto& [key, value] : each.then) {
            EXPECT_EQ(store.integer(key), value) << each.what << ' ' << key;
            EXPECT_EQ(later.integer(key), value) << each.what << ' ' << key;
        }
        // These two come from the start and the first change. The second change is saved and adds
        // a line only when it sets a broken file aside.
        std::vector<testing::Matcher<std::string>> lines{EndsWith(StartUnsaved), EndsWith(ChangeUnsaved)};
        if (each.what == "now broken") {
            lines.push_back(EndsWith(" is kept as " + file.string() + ".corrupt"));
            EXPECT_EQ(folder.read("data/store.txt.corrupt"), each.contents);
        }
        EXPECT_THAT(log.lines, testing::ElementsAreArray(lines)) << each.what;
    }
}

/// Several copies of the game, each its own process, start on one file and are released together to change a key of
/// their own. Every key must be on disk, and every line that they logged must be true.
TEST_F(StoreFile, CopiesThatChangeTheFileAtTheSameInstantLoseNothing) {
    constexpr int Copies = 4, Rounds = 40;
    const std::filesystem::path file = folder / "data/store.txt";
    const std::string broken = "1 Selection_LockOpen_2\n";
    for (int round = 0; round < Rounds; ++round) {
        const bool fromBroken = round % 2 == 1;  // Only one of them may move it aside, and nothing is lost doing so.
        if (fromBroken) {
            // Without this the next broken file would be kept under a numbered name and not the
            // one expected below.
            std::filesystem::remove(file.string() + ".corrupt");
            folder.write("data/store.txt", broken);
        }
        std::vector<std::string> keys;
        keys.reserve(Copies);
        for (int copy = 0; copy < Copies; ++copy)
            keys.push_back("Round" + std::to_string(round) + "_Copy" + std::to_string(copy));
        const std::vector<std::string> lines = inCopiesReleasedTogether(keys);

        const FileStore later = open();
        // Only the keys of this round are checked, since breaking the file drops those of earlier
        // rounds.
        for (const std::string& key : keys) EXPECT_EQ(later.integer(key), 1) << key;
        if (fromBroken) {
            // Exactly one line from all four copies: one of them moves the file aside, and the
            // others find it gone or already whole.
            EXPECT_THAT(lines, ElementsAre(EndsWith(" is kept as " + file.string() + ".corrupt"))) << round;
            EXPECT_EQ(folder.read("data/store.txt.corrupt"), broken);
        } else {
            EXPECT_THAT(lines, testing::IsEmpty()) << round;
        }
    }
}

}  // namespace
}  // namespace platform
