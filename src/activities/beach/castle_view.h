/*
 * Declares the beach scene, whose methods are spread over several source files and share the state
 * kept here. ToolCome starts a stage; within it an await method sets up a gesture, the gesture's
 * callback plays the animation, and the end of that animation leads to another wait or to ToolOut.
 * Counters and lists of remaining nodes decide which. The sprite pointers start null and the lists
 * empty, so init must run before a stage starts.
 */
#pragma once

#include "activities/toolkit/bin.h"
#include "activities/toolkit/care_scene.h"

namespace game::beach {

/// The waiting steps.
enum class Step {
    Litter = 1,
    EmptyShovel = 4,
    FullShovel = 7,
    Bucket = 10,
    Roller = 13,
    Design = 16,
    Part = 18,
    Spray = 21,
    Swatter = 24,
    Napkin = 27,
    Bandage = 30,
};

// DesignsLeave counts as an arrival although it takes the cards away, because its own sequence
// goes on to bring the parts. The spray has no entry, as it comes in with the baby.
enum class Arrival { Bins = 1, ShovelAndBucket, Roller, Designs, DesignsLeave, Parts, Baby, Swatter, Napkin, Bandage };

enum class Departure { Bins = 1, ShovelAndBucket, Roller, Parts, Spray, Swatter, Napkin, Bandage };

inline constexpr Vec2 ProgressPlace{35, 512};
inline constexpr Vec2 ShovelHome{315, 95};
/// Where the sand leaves the shovel, above the bucket.
inline constexpr Vec2 ClumpStart{215, 265};
// Sets the row length of PartLanding and the size of PartThumbPoints; raising it without adding
// points there would leave zeroed places at {0, 0}.
inline constexpr int PartCount = 3;

// From a tool to where its hint begins, and from a container to where the hint ends.
inline constexpr Vec2 HintStart{30, 25};
inline constexpr Vec2 IntoContainer{35, 60};

/// A day at the beach: clearing the litter, building a sand castle, and looking after the baby afterwards.
class CastleView final : public Screen<CastleView, ScriptedScene<Arrival, Departure>> {
public:
    CastleView() : Screen({.background = "BCM_BG.png"}, {.emptySlot = "BCM_Empty_Button.png"}, ProgressPlace) {}

    void init();

private:
    struct Dustbin : Bin {
        Vec2 BinMouth;
    };
    struct Piece {
        Sprite* Litter;
        Particles* LitterSparkle;
        // Points at foodBin_ or recyclingBin_ in the view itself. Copies of a Piece share that
        // address, which is how letGoOf tells the two bins apart.
        const Dustbin* bin;
    };

    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // nodes.cpp
    void addSand();
    void addBinsAndLitter();
    void addSandTools();
    void addCastleThings();
    void addBaby();
    void addInsects();
    void addFirstAid();

    // litter.cpp
    void bringBins(Seconds delay);
    void awaitLitter();
    [[nodiscard]] Drag sorting(const Piece& piece);
    void letGoOf(const Piece& piece);
    void throwAway(const Piece& piece);
    void afterSorting();
    [[nodiscard]] Nodes bins() const { return both(foodBin_.parts(), recyclingBin_.parts()); }
    void sparkleIn(Seconds delay);
    void ObjectScalling();
    void stopSparkling();

    // sand.cpp
    void bringShovelAndBucket(Seconds delay);
    void awaitEmptyShovel();
    void scoopFrom(Node& pile);
    void awaitFullShovel();
    void tipShovel();
    void afterScoop();
    void awaitBucket();
    void pourBucket();
    void afterLoad();
    void awaitRoller();

    // castle.cpp
    void offerDesigns(Seconds delay);
    void awaitDesign();
    void chooseDesign(Sprite& card);
    void takeDesignsAway(Seconds delay);
    void bringParts(Seconds delay);
    void awaitPart();
    void placePart();
    void afterPart();
    [[nodiscard]] std::string partImage(const std::string& pattern, int part) const;

    // first_aid.cpp
    void bringBaby(Seconds delay);
    void awaitSpray();
    void squirt() const;
    void stopSquirting() const;
    void awaitSwatter();
    void swat(Node& insect);
    void knockOff(Node& insect);
    void awaitNapkin();
    void awaitBandage();
    void putBandageOn(Node& spot);
    void endBeach();

    Dustbin foodBin_{}, recyclingBin_{};
    // Shrinks as litter reaches its bin. Its first piece supplies the hint, so it must not be
    // empty when awaitLitter is called.
    std::vector<Piece> unsorted_;
    Timer sparkleTimer_{*this};
    SoundId SparkleSoundId = SoundId::None;

    Sprites SandHeap, SandPile;
    Sprite *Bucket{}, *BucketSand{}, *Shovel{}, *SandClump{}, *RollerThumb{}, *Roller{};
    // Goes back to 0 with each full load, while BucketLoads keeps counting, since it selects the
    // next heap and the next pouring place.
    int scoopsInBucket_ = 0;
    int BucketLoads = 0;

    Sprite *DesignBackdrop{}, *PartPanel{}, *PartInHand{};
    // The three lists are indexed from 0 by a number that counts from 1, hence the "- 1" wherever
    // they are read.
    Sprites CastleDesign, PartThumb, CastleStage;
    /// Both count from 1, as the images' names do.
    int Design = 1, CurrentPart = 1;

    Layer* Baby{};
    Sprite *Mouth{}, *Mud{};
    Sprite *SprayThumb{}, *Spray{}, *SwatterThumb{}, *Swatter{}, *NapkinThumb{}, *Napkin{}, *BandageThumb{}, *Bandage{};
    Particles *SprayMist{}, *NapkinDust{};
    // A node leaves its list once it has been dealt with. The drags take their hint from front(),
    // so the list must hold something when they are set up.
    Nodes insectsLeft_, freeBandageSpots_;
};

}  // namespace game::beach
