/*
 * Creates the sprites of the dressing scene and records them in the categories and pages that the
 * other methods work on. Things that slide in are placed one slide's length off their final point,
 * so the later move brings them exactly there. Categories and items count from 1, while the tables
 * count from 0.
 */
#include "activities/dressup/dressup_view.h"
#include "activities/toolkit/care_motions.h"
#include "activities/toolkit/standing_baby.h"

namespace game::dressup {
namespace {

constexpr Vec2 DressLayerPoints[CategoryCount]{{384, 317}, {384, 162}, {380, 360}, {384, 468}};
constexpr Vec2 CategoryPoints[CategoryCount]{{195, 65}, {320, 65}, {445, 65}, {570, 65}};
constexpr Vec2 ItemPoints[ItemsPerPage]{{83, 708}, {83, 608}, {83, 508}, {83, 408}, {83, 308}};

}  // namespace

std::string cardImage(int category, int item) {
    return numbered("DM_DressThumb_%d_%d.png", category, item);
}

std::string garmentImage(int category, int item) {
    return numbered("DM_DressUse_%d_%d.png", category, item);
}

void DressupView::addBaby() {
    const auto wear = [this](int category) {
        // Dressed starts false although the layer already has the picture of item 1, so the child
        // still has to choose something in each category.
        categories_[category - 1] = {
            .number = category, .DressLayer = addSprite(garmentImage(category, 1), DressLayerPoints[category - 1])};
    };
    // Refers to the local wear, so it may be called only while addBaby is running.
    const Closure allButPacifier = [&] {
        for (const int category : {1, 2, 3}) wear(category);
    };
    addStandingBaby(*this, {384, 515}, {.overLowerBody = allButPacifier});
    wear(4);
}

void DressupView::addCategoryThumbs() {
    for (Category& category : categories_) {
        category.Thumb = addSprite(numbered("DM_DressThumb_%d.png", category.number),
                                   CategoryPoints[category.number - 1] - FromJustBelow);
    }
}

void DressupView::addPanel() {
    DressPanel = addSprite("DM_Panal.png", Vec2{80, 512} - FromLeft);
    FirstPage.Turn_Btn = addSprite("DM_Up.png", {80, 225}, Hidden);
    FirstPage.Turn_Btn->flipVertically();
    SecondPage.Turn_Btn = addSprite("DM_Up.png", {80, 800}, Hidden);

    const auto addItems = [this](Page& page, float scale) {
        for (const Vec2 point : ItemPoints) {
            // Counts on across the pages: the first gets items 1 to 5, the second 6 to 10.
            const int item = static_cast<int>(ItemThumb.size()) + 1;
            ItemThumb.push_back(addSprite(cardImage(1, item), point - FromLeft, {.scale = scale}));
            page.ItemThumb.push_back(ItemThumb.back());
        }
    };
    addItems(FirstPage, 1);
    // Both pages use the same five points, so the second waits at scale 0.
    addItems(SecondPage, 0);
}

}  // namespace game::dressup
