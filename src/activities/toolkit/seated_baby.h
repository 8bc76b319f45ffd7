#pragma once

#include "activities/toolkit/nodes.h"

namespace game {

/// The baby as it sits on the potty and on the sand.
struct SeatedBaby {
    /// Where its diaper is, unless the baby is shifted.
    static constexpr Vec2 DiaperPlace{382, 437};
    static constexpr auto RestingMouth = "TM_Normal_%d.png";

    Sprite *WhiteEye, *EyeLens, *Body, *Cloth, *Flower, *Diaper, *LowerBody, *Face, *ClosedEyes, *Mouth;

    [[nodiscard]] Nodes allButEyelids() const {
        return {WhiteEye, EyeLens, Body, Cloth, Flower, Diaper, LowerBody, Face, Mouth};
    }
};

/// The chosen baby with its eyes open, at the height of the potty plus `shift`.
SeatedBaby addSeatedBaby(Node& parent, Vec2 shift = {});

}  // namespace game
