#include "activities/toolkit/bin.h"

#include "activities/toolkit/care_motions.h"

namespace game {

void Bin::bring(Seconds delay, const Closure& then) const {
    Front->run(Sequence(Delay(delay), arrive(FromLeft)));
    slideIn(Back, FromLeft, delay, then);
}

void Bin::takeAway(Seconds delay, const Closure& then, const Nodes& contents) const {
    const Action follow = Sequence(Delay(delay), depart(FromLeft));
    Front->run(follow);
    runOnAll(contents, follow);
    slideOut(Back, FromLeft, delay, then);
}

void Bin::wobble(Seconds delay) const {
    runOnAll({Back, Front}, Sequence(Delay(delay), DustbinEffect()));
}

}  // namespace game
