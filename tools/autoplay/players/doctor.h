#pragma once

#include "autoplay/child.h"

namespace autoplay {

/// Drags the sticker list along until that sticker's button shows, and taps it.
void chooseSticker(Child& child, int sticker);

void playDoctor(Child& child);

}  // namespace autoplay
