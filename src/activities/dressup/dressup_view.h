#pragma once

#include <array>

#include "activities/toolkit/activity_scene.h"
#include "activities/toolkit/nodes.h"

namespace game::dressup {

/// Outfits, shoes, neckwear and pacifiers.
inline constexpr int CategoryCount = 4;
inline constexpr int ItemsPerPage = 5;

/// An item on its card, and as it is worn. Categories and items count from 1.
std::string cardImage(int category, int item);
std::string garmentImage(int category, int item);

/// Free dressing, in any order and for as long as the child likes.
class DressupView final : public Screen<DressupView, ActivityScene> {
public:
    DressupView() : Screen({.background = "DM_BG.png", .burstSound = "HO_Tool_Complete.mp3"}) {}

    void init();

    [[nodiscard]] bool TouchLock() const { return TouchLock_; }

private:
    struct Category {
        int number;
        Sprite *Thumb, *DressLayer;
        bool Dressed = false;
    };
    struct Page {
        Sprites ItemThumb;
        /// The arrow that is shown with this page, and leads to the other.
        Sprite* Turn_Btn;
    };

    // dressup_view.cpp
    void bringCategories();
    void onTouchBegan(const Touch& touch);
    void TouchManage() { TouchLock_ = false; }
    void DoneCheck_Method();
    void pressDone();
    void ToolOut();

    // nodes.cpp
    void addBaby();
    void addCategoryThumbs();
    void addPanel();

    // wardrobe.cpp
    void choose(Category& category);
    void bringPanel();
    void backToFirstPage();
    void turnPage(const Page& from, const Page& to);
    void putOn(int item);
    void wearItem();

    bool TouchLock_ = true;
    std::array<Category, CategoryCount> categories_{};
    /// None until the panel has been called in.
    Category* chosen_{};

    Sprite* DressPanel{};
    Sprites ItemThumb;
    Page FirstPage{}, SecondPage{};
    Sprite *FlyingItem{}, *Done_Btn{};
    Particles* DressBurst{};
};

}  // namespace game::dressup
