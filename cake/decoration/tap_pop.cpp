/*
 * Swells a tapped button to 1.15 times its size, then settles it back.
 */
#include "cake/decoration/tap_pop.h"

#include "core/feedback/pop.h"

namespace decoration {

void TapPop::Pop() {
  // The motion ends at scale 1 whatever the scale was before, so it suits buttons that rest at 1.
  feedback::Pop(gameObject(), {kPeak, kPeak, 1}, kUpSeconds, {1, 1, 1}, kDownSeconds);
}

}  // namespace decoration
