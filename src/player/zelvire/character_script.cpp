/*
 * Stacks eight overlay clips on this node's animation, with the order of the list giving the
 * layers from 1 to 8, and doubles the speed of the mopping and dipping clips.
 */
#include "player/zelvire/character_script.h"

#include "engine/animation/animation.h"
#include "engine/scene/node.h"
#include "player/zelvire/zelvire_clips.h"

namespace zv {

void CharacterScript::SetAnimations() {
    using namespace zelvire_clips;
    constexpr std::string_view kOverlays[] = {kMadPose,       kShy,      "f02_fist_00",        kMopping,
                                              "f02_carry_00", kMopCarry, "f02_bucketCarry_00", kCameraPose};
    Animation& animation = *GetNode().Get<Animation>();
    int layer = 0;
    for (const std::string_view clip : kOverlays) animation.Overlay(clip, ++layer);
    animation[kMopping].Speed = animation["f02_dipping_00"].Speed = 2;
}

}  // namespace zv
