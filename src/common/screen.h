#pragma once

#include <memory>

#include "common/prelude.h"

namespace game {

/// Gives the layer `Self`, which sets itself up in a public `init()`, its two factories.
template <class Self, class Base = Layer>
class Screen : public Base {
public:
    using Base::Base;

    static std::unique_ptr<Self> create() {
        auto layer = std::make_unique<Self>();
        layer->init();
        return layer;
    }

    static std::unique_ptr<Scene> createScene() {
        auto scene = std::make_unique<Scene>();
        scene->add(create());
        return scene;
    }
};

/// Replaces the running scene with a new one of that screen.
template <class Next>
void openScreen() {
    stage().replaceScene(Next::createScene());
}

/// A button that is still moving does not respond.
inline bool pressed(const Node* button, const Touch& touch) {
    return button->isUnder(touch) && !button->busy();
}

/// For a layer that acts as soon as a finger comes down, and claims every touch.
inline TouchListener onTouchDown(Claim claim, std::function<void(const Touch&)> handler) {
    return {.began = [claim, handler = std::move(handler)](const Touch& touch) {
        handler(touch);
        return claim;
    }};
}

}  // namespace game
