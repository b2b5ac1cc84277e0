// What her easter eggs do to a student.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "school/looks/pieces.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "school/student/student_wardrobe.h"
#include "school/student/wearing.h"

namespace zv {
namespace {

// Eyes and skin are switched opposite to the bones. Jolt relies on this when it reads the
// renderer's state to learn which of the two is showing.
void ShowSkeleton(StudentScript& student, bool shown) {
    ShowAll({student.LeftEye, student.RightEye}, !shown);
    student.MyRenderer->SetEnabled(!shown);
    ShowAll(student.Bones, shown);
}

}  // namespace

void StudentScript::Spook() {
    if (!Male) ShowSkeleton(*this, true);
}

void StudentScript::Unspook() {
    ShowSkeleton(*this, false);
}

bool StudentScript::AffectedByEbola(float distance) const {
    // The hair may be unset as well as inactive, hence both tests. A distance of exactly 1 still
    // counts.
    return distance <= 1 && Facet<ZelvireEggs>(Zelvire).EbolaHair && Facet<ZelvireEggs>(Zelvire).EbolaHair->IsActive();
}

void StudentScript::AttackOnTitan() {
    CharacterAnimation->CrossFade(WalkAnim);
    Phone->SetActive(false);
    // Distracted and Safe are cleared only for a student who was on the phone. For others they may
    // have been set for another reason, and they stay.
    if (std::exchange(OnPhone, false)) Distracted = Safe = false;
    AoT = true;
    // With a height of 0.15 around this centre, the controller reaches from 0.0075 to 0.1575 above
    // the student's origin.
    MyController->SetCenter(kUp * 0.0825f);
    MyController->SetRadius(0.015f);
    MyController->SetHeight(0.15f);
    Robe();
    // A full-cover suit in place of the robe, in the giant's textures over the student's own face.
    Wear(*this, Wardrobe->Titan);
}

void StudentScript::JojoReact() {
    Instantiate(*BloodEffect, Position() + kUp);
    // Each call spills blood, but a student who is already dying, from whatever cause, gets
    // nothing more than that.
    if (std::exchange(Dying, true)) return;
    SpawnAlarmDisc();
    CharacterAnimation->CrossFade(ClipFor("jojoReact_00"));
    AbandonEverything(*this);
    MyAudio->Play(AudioClip::Named(Male ? "grunt_boy" : "grunt_girl"));
}

}  // namespace zv
