/*
 * Runs a booth's change as a timeline on OccupyTimer: the curtain sounds at 0, cloth rustles after
 * 1 second, clothes switch at 2 and the booth is vacated at 3. She enters by the prompt and a
 * student by setting Student and Occupied; both then take the same path through Update, and
 * ZelvireChanging tells them apart.
 */
#include "school/lockers/changing_booth_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_basics.h"
#include "school/student/student_methods.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

enum BoothPhase { kEntering, kRustling, kChanged };

constexpr float kRustleSeconds = 1, kDrawnSeconds = 2, kOccupiedSeconds = 3;
constexpr float kCurtainsOpen = 100;
constexpr float kSameFloor = 1;

}  // namespace

void ChangingBoothScript::Start() {
    CheckZelvireClub();
}

void ChangingBoothScript::Update() {
    if (!Occupied) {
        if (!Prompt->Fired()) return;
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        Facet<ZelvireActions>(Zelvire).CanMove = false;
        ZelvireChanging = Occupied = true;
        Prompt->Withdraw();
    }

    // Vacate puts the timer back to 0, so this marks the start of each new occupation.
    if (OccupyTimer == 0) {
        PlayOnHerFloor(CurtainSound);
    } else if (OccupyTimer > kRustleSeconds && Phase == kEntering) {
        PlayOnHerFloor(ClothSound);
        Phase = kRustling;
    }
    OccupyTimer += Time::Delta();

    const bool drawn = OccupyTimer < kDrawnSeconds;
    // This comes before the check for leaving, so one long frame, say from 1.9 to 3.1 seconds,
    // still switches the clothes before the booth empties.
    if (!drawn && Phase != kChanged) SwitchClothes();
    if (OccupyTimer >= kOccupiedSeconds) return Vacate();

    Ease(Weight, drawn ? 0 : kCurtainsOpen);
    Curtains->SetBlendShapeWeight(0, Weight);
    if (!ZelvireChanging) return;
    if (!drawn) Facet<Behaviour>(Zelvire).GetNode().EaseRotation(GetNode().Rotation());
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(drawn ? GetNode().Position() : ExitSpot->Position());
}

void ChangingBoothScript::SwitchClothes() {
    Phase = kChanged;
    PlayOnHerFloor(CurtainSound);
    if (ZelvireChanging) {
        // Noted only on the way into club attire; on the way out the earlier value stands.
        if (!Facet<ZelvireState>(Zelvire).ClubAttire)
            Facet<ZelvireMotion>(Zelvire).PreviousSchoolwear = Facet<ZelvireMotion>(Zelvire).Schoolwear;
        Facet<ZelvireMethods>(Zelvire).ChangeClubwear();
    } else if (Student) {
        Facet<StudentMethods>(Student).ChangeClubwear();
    }
}

void ChangingBoothScript::Vacate() {
    // Cleared before CheckZelvireClub runs below, which would otherwise find the booth occupied
    // and withdraw the prompt.
    Occupied = false;
    OccupyTimer = 0;
    Phase = kEntering;
    if (std::exchange(ZelvireChanging, false)) {
        Facet<ZelvireActions>(Zelvire).CanMove = true;
        Prompt->SetEnabled(true);
    } else {
        Student = nullptr;
        CheckZelvireClub();
    }
}

void ChangingBoothScript::CheckZelvireClub() {
    // Update does not poll this while the booth is empty, so code that changes one of these
    // conditions must call it again, as her locker does after setting CannotChange.
    const bool may_change = Facet<ZelvireMethods>(Zelvire).Bloodiness() == 0 && !CannotChange && !Occupied &&
                            Facet<ZelvireMotion>(Zelvire).Schoolwear != SchoolwearType::Robe &&
                            ClubGlobals::Club == ClubID;
    may_change ? Prompt->SetEnabled(true) : Prompt->Withdraw();
}

void ChangingBoothScript::PlayOnHerFloor(const AudioClip& sound) {
    // Floors are told apart by height: less than 1 apart counts as the same one, and otherwise the
    // sound is skipped.
    if (std::abs(Facet<ZelvireMethods>(Zelvire).Position().y - GetNode().Position().y) < kSameFloor)
        MyAudio->Play(sound);
}

}  // namespace zv
