/*
 * Runs a matching game in which a line is drawn from each capital letter to its small one. Picking
 * a capital starts a band that follows the finger and is wiped on release. A drop draws a lasting
 * line between the two cards and takes the pair off the list. Then the game either waits for
 * another letter or celebrates and goes back to the playroom.
 */
#include "learning/connect_alphabet.h"

#include "learning/learning_activity.h"
#include "learning/shuffle.h"

namespace game::learning {
namespace {

constexpr int LetterCount = 4;
constexpr float Columns[LetterCount]{105, 290, 475, 660};
constexpr float TopRow = 750, BottomRow = 405;

// From a card's centre to where its line meets it.
constexpr Vec2 TopKnob{0, -85}, BottomKnob{0, 86};

void drawLine(DrawNode& lines, Vec2 from, Vec2 to) {
    constexpr float Radius = 3;
    constexpr Color Pink{248, 77, 122};
    lines.addSegment(from, to, Radius, Pink);
}

}  // namespace

void ConnectAlphabet::init() {
    addLetters();
    Band = add(std::make_unique<DrawNode>());
    PairLines = add(std::make_unique<DrawNode>());
    DropMarker->setScale(3);

    // The first letter serves as the example for the hint. Only this first wait has one; join
    // passes an empty closure.
    const Letter& first = lettersLeft_.front();
    awaitLetter(dragHint(first.Top, {20, 15}, first.Bottom, {25, 0}));
}

void ConnectAlphabet::addLetters() {
    // Capitals stand in number order, and the shuffled slot picks the small letter's column. It
    // indexes Columns after subtracting 1, so it must lie between 1 and LetterCount. If letter 1
    // draws slot 3, its capital is at x = 105 and its small letter at x = 475.
    for (int number = 1; const int slot : shuffledNumbers(LetterCount)) {
        stage().log().line("game", numbered("random_no[%d]=%d", number, slot));
        lettersLeft_.push_back({number, addSprite(numbered("LCA_%d.png", number), {Columns[number - 1], TopRow}),
                                addSprite(numbered("LSA_%d.png", number), {Columns[slot - 1], BottomRow})});
        ++number;
    }
}

void ConnectAlphabet::awaitLetter(const Closure& hint) {
    awaitAny(lettersLeft_, [&](Letter letter) { return lineFrom(letter, hint); });
}

/// The card stays where it is: what the finger carries is the unseen end of the band.
Drag ConnectAlphabet::lineFrom(Letter letter, const Closure& hint) {
    // The drag names no targets of its own; onPick moves DropMarker onto the small letter that
    // belongs to the one picked.
    return {
        .step = Step::PickLetter,
        .tool = Tool{.handle = letter.Top, .held = AuxMarker}.heldAt({0, 0}).goingHomeBy(Delay(0.5)),
        .hint = hint,
        .dropSounds = {numbered("alphabet_%d.mp3", letter.number)},
        .onPick = [this, letter] { DropMarker->setPosition(letter.Bottom->position()); },
        .onMove = [this, letter] { stretchBand(letter); },
        .onRelease = [this] { Band->clear(); },
        .onDrop = [this, letter] { join(letter); },
    };
}

// The band is wiped before each redraw, or every move would leave another line behind.
void ConnectAlphabet::stretchBand(Letter letter) {
    Band->clear();
    drawLine(*Band, letter.Top->position() + TopKnob, steps.TouchPos());
}

void ConnectAlphabet::join(Letter letter) {
    std::erase_if(lettersLeft_, [&](const Letter& other) { return other.number == letter.number; });
    Band->clear();
    // This goes into PairLines, which is never cleared, so finished pairs stay joined. A capital
    // at {105, 750} and a small letter at {475, 405} get a line from {105, 665} to {475, 491}.
    drawLine(*PairLines, letter.Top->position() + TopKnob, letter.Bottom->position() + BottomKnob);

    // No word of praise goes with this burst: it would talk over the letter's name.
    addParticles("okicon.plist", letter.Bottom->position(), {.z = OverlayZ});
    playSound("tool_complete.mp3");

    letter.Top->run(squashPulse());
    // Only the lower card's sequence carries on, so the next wait begins once, after the pulse.
    letter.Bottom->run(Sequence(squashPulse(), [this] {
        if (!lettersLeft_.empty()) return awaitLetter({});
        celebrate();
        returnTo(LearningActivity::createScene);
    }));
}

}  // namespace game::learning
