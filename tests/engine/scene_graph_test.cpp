/*
 * Checks where nodes lie on the stage, in what order they are drawn and when they are not drawn at
 * all. Nodes are built under scene(), and the answer is read from their transforms or from
 * world.lastFrame, the commands of the latest theStage.draw(). The expected numbers rest on a.png
 * being 100 by 50 and big.png 400 by 300.
 */
#include "engine/particles.h"
#include "engine/sprite.h"
#include "support/blank_stage.h"

namespace engine {
namespace {

class SceneGraph : public BlankStage {
protected:
    /// The opacities of what is drawn, back to front. The tests tell their sprites apart by them.
    std::vector<int> drawn() {
        // Has to come first, as lastFrame would otherwise still hold an earlier frame. Every
        // command must be a picture, or std::get throws.
        theStage.draw();
        std::vector<int> opacities;
        for (const auto& command : world.lastFrame) opacities.push_back(std::get<draw::Picture>(command).tint.a);
        return opacities;
    }
    // A mark of 0 keeps the sprite itself out of drawn().
    static Sprite* marked(Node& parent, int mark, int z = 0) {
        return parent.addSprite("a.png", {100, 100}, {.z = z, .opacity = mark});
    }
};

TEST_F(SceneGraph, ChildIsPlacedFromItsParentsBottomLeftAndTurnsClockwiseWithIt) {
    Sprite* const parent = scene().addSprite("a.png", {300, 400});
    const Sprite* const child = parent->addSprite("a.png", {50, 50});
    // The parent's bottom left is (250, 375), so the child lies 25 above its middle. A quarter
    // turn clockwise puts it 25 to the right instead.
    EXPECT_AT(child->positionIn(scene()), 300, 425);
    parent->setRotation(90);
    EXPECT_AT(child->positionIn(scene()), 325, 400);
    EXPECT_AT(parent->fromWorld({325, 400}), 50, 50);
}

TEST_F(SceneGraph, LayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
    Layer* const layer = scene().addLayer({10, 20});
    EXPECT_AT(layer->toWorld().apply(Vec2{}), 10, 20);
    layer->setScale(0.5);
    // The anchor starts in the middle of 768 by 1024 and stays put under scaling: 10 + 384 and 20
    // + 512. With the anchor on the bottom edge, the top comes down to the same point, 20 + 1024 /
    // 2.
    EXPECT_AT(layer->toWorld().apply(Vec2{384, 512}), 394, 532);
    layer->setAnchor({0.5, 0});
    EXPECT_AT(layer->toWorld().apply(Vec2{384, 1024}), 394, 532);
}

TEST_F(SceneGraph, BoundingBoxFollowsImageScaleAndRotationButNotVisibility) {
    Sprite* const sprite = scene().addSprite("a.png", {300, 400}, {.scale = 2, .rotation = 90, .visible = false});
    // 200 by 100 on its side is 100 wide and 200 high, which gives 300 - 50 and 400 - 100. With
    // big.png it is 600 by 800.
    EXPECT_AT(sprite->boundingBox().origin, 250, 300);
    sprite->setImage("big.png");
    EXPECT_AT(sprite->boundingBox().origin, 0, 0);
}

TEST_F(SceneGraph, NodeAtScaleZeroContainsAndOverlapsNothing) {
    Sprite* const sprite = scene().addSprite("a.png", {300, 400}, {.scale = 0});
    const Sprite* const child = sprite->addSprite("big.png", {});
    EXPECT_FALSE(sprite->boundingBox().contains({300, 400}));
    EXPECT_FALSE(DesignFrame.overlaps(sprite->boundingBox()));
    EXPECT_FALSE(child->isUnder({.point = {300, 400}}));
    // A scale of 0 cannot be inverted, but the result must still be a finite number.
    EXPECT_TRUE(std::isfinite(sprite->fromWorld({300, 400}).length()));
}

TEST_F(SceneGraph, DrawsByZOrderAndThenInTheOrderAdded) {
    Sprite* const first = marked(scene(), 1, 5);
    Sprite* const second = marked(scene(), 2);
    marked(scene(), 3);
    marked(*second, 4, -1);
    marked(*second, 5, 9);
    // A negative z puts a child behind its parent. The 9 counts just among the children of its
    // parent, so 5 still comes before 3 and 1.
    EXPECT_EQ(drawn(), (std::vector{4, 2, 5, 3, 1}));
    first->setZOrder(0);
    // Setting the z order puts a node last among its equals: 1 stays after 3 although it was added
    // first.
    EXPECT_EQ(drawn(), (std::vector{4, 2, 5, 3, 1}));
    second->setGlobalZOrder(1);
    EXPECT_EQ(drawn(), (std::vector{3, 1, 4, 2, 5}));
}

TEST_F(SceneGraph, VisibilityPassesToChildrenAndOpacityDoesNot) {
    Sprite* const parent = marked(scene(), 0);
    marked(*parent, 200);
    scene().addSprite("a.png", {10000, 10000});
    EXPECT_EQ(drawn(), std::vector{200});
    parent->hide();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SceneGraph, ParticlesAreBornAtTheirRateAndLeaveNothingToDraw) {
    world.particleStyle = {.images = {"dot.png"}, .duration = 1, .rate = 30, .burst = 5, .life = 2};
    Particles* const particles = scene().addParticles("any.plist", {300, 300});
    // The burst of 5 and one second at 30 make 35, none yet 2 s old. At 3.1 s even those born
    // last, at 1 s, are gone.
    wait(1.5);
    EXPECT_EQ(drawn().size(), 35U);
    wait(1.6);
    EXPECT_TRUE(drawn().empty());
    particles->restart();
    // The rate gives half a particle in one frame, so the new burst stands alone.
    frames(1);
    EXPECT_EQ(drawn().size(), 5U);
}

TEST_F(SceneGraph, ParticlesStayWhereTheyWereBornUnlessGrouped) {
    world.particleStyle.burst = 1;
    Particles* const particles = scene().addParticles("any.plist", {300, 300});
    const auto place = [&] {
        theStage.draw();
        const auto& picture = std::get<draw::Picture>(world.lastFrame.at(0));
        return picture.transform.apply(picture.part.centre());
    };
    frames(1);
    particles->setPosition({500, 500});
    EXPECT_AT(place(), 300, 300);
    particles->group();
    EXPECT_AT(place(), 500, 500);
}

}  // namespace
}  // namespace engine
