/*
 * Sets a fresh random offset on each axis outright, so successive shakes do not add up.
 */
#include "player/demons/demon_speech.h"

#include "engine/scripting.h"
#include "engine/ui/label.h"

namespace zv {

void ShakeText(Label& text, float reach) {
    text.GetNode().SetLocalPosition(
        {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)});
}

}  // namespace zv
