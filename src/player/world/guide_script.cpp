/*
 * Slows the guide as Follower falls behind: by default, 2.5 away gives speed 6, 3.75 gives 3 and 5
 * gives 0.
 */
#include "player/world/guide_script.h"

#include "engine/navigation/mover.h"
#include "engine/scripting.h"

namespace zv {

void GuideScript::Step() {
    const float behind = Distance(GetNode().Position(), Follower->Position());
    Pathfinding->Speed = Speed * InverseLerp(WaitAt, SlowFrom, behind);
}

}  // namespace zv
