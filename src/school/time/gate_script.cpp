/*
 * Opens and shuts the school gates by the clock, keeping the door's collider and the navigation
 * barrier in step with the sliding leaves.
 */
#include "school/time/gate_script.h"

#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "school/audio/audio_clip_player.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr float kGatesShutHour = 8;
constexpr float kShutLeafX = 2.325f;
constexpr float kOpenLeafX = 7;
constexpr float kSlideRate = 1;
constexpr float kAtRest = 0.001f;

}  // namespace

void GateScript::Update() {
    const float hour = Clock->PresentTime / kMinutesPerHour;
    // Both bounds are exclusive, so exactly 8:00 and 15:30 count as open. The old value is kept to
    // sound the slide only on a change.
    const bool was_closed = std::exchange(Closed, hour > kGatesShutHour && hour < kCleaningHour);
    if (Closed != was_closed) AudioClipPlayer::Play("gate_slide", GetNode().Position(), 5, 35);
    EmergencyDoor->SetEnabled(!Closed);
    Barrier->SetEnabled(Closed);

    const float x = Closed ? kShutLeafX : kOpenLeafX;
    // Testing one leaf is enough, as the other is eased to the mirrored place at the same rate.
    if (std::abs(RightGate->LocalPosition().x - x) < kAtRest) return;
    RightGate->EaseLocalX(x, kSlideRate);
    LeftGate->EaseLocalX(-x, kSlideRate);
}

}  // namespace zv
