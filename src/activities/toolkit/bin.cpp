/*
 * Makes both pictures of a bin stretch and rock together.
 */
#include "activities/toolkit/bin.h"

#include "activities/toolkit/care_motions.h"

namespace game {

void Bin::wobble(Seconds delay) const {
    runOnAll(parts(), Sequence(Delay(delay), DustbinEffect()));
}

}  // namespace game
