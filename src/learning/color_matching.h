#pragma once

#include "activities/toolkit/care_scene.h"

namespace game::learning {

/// Things of three colours lie about, and each goes into the box of its own.
class ColorMatching final : public Screen<ColorMatching, CareScene> {
public:
    enum class Step { PickItem = 1 };

    ColorMatching();

    void init();

private:
    struct Item {
        Sprite* sprite;
        /// Which of the boxes it belongs in.
        std::size_t colour;
    };

    void awaitItem();
    [[nodiscard]] Drag dragOf(Item item);
    void refuseWrongBox(Item item) const;
    void dropIntoBox(Item item);
    void BoxAction(std::size_t colour);

    Sprites ColourBox, BoxFront;
    std::vector<Item> itemsLeft_;
};

}  // namespace game::learning
