/*
 * Eases the wicket's yaw between 0 and 90 degrees: it opens while she is within 2 units, and stays
 * open for a time after OnTriggerStay last met a student.
 */
#include "school/doors/emergency_exit_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "school/settling.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

constexpr float kOpensWithin = 2;
constexpr float kOpenYaw = 90;
constexpr float kHeldSeconds = 1;

}  // namespace

void EmergencyExitScript::Update() {
    if (GetNode().DistanceTo(*Zelvire) < kOpensWithin) {
        Open = true;
    } else if (Timer == 0) {
        Student = nullptr;
        Open = false;
    }
    if (Open) Approach(Timer, 0);

    const float target = Open ? kOpenYaw : 0;
    if (HasSettled(yaw_, target)) return;
    // Still resting at the opposite end means that a swing is just starting, so a reversal
    // halfway, say at 45 degrees, makes no sound.
    if (HasSettled(yaw_, kOpenYaw - target)) GetNode().Get<AudioSource>()->Play();
    Ease(yaw_, target);
    Pivot->SetLocalYaw(yaw_);
}

void EmergencyExitScript::OnTriggerStay(Collider& other) {
    Student = other.GetNode().Get<StudentScript>();
    if (!Student) return;
    Timer = kHeldSeconds;
    Open = true;
}

}  // namespace zv
