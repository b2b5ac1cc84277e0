/*
 * Runs a locker where she or a student changes clothes. The prompt or a student flips Open, and
 * SwingDoor then brings the hinge, label and sound into line. At her own locker an outfit button
 * leads to ChooseOutfit, which records what she will wear and calls SpawnSteam; at the communal
 * one SpawnSteam works on Student. SteamCountdown then has Update run UpdateChange, which switches
 * the clothes in phase 1 and finishes in phase 2. UpdateSchoolwear redraws shelves and labels from
 * the result.
 */
#include "school/lockers/tall_locker_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/items/glove_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/open_label.h"
#include "school/lockers/changing_booth_script.h"
#include "school/manager/student_manager_script.h"
#include "school/settling.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "social/schemes/rival_phone_script.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

using enum SchoolwearType;

constexpr SchoolwearType kOutfits[] = {Uniform, Swimsuit, GymWear};
// Indexed by ButtonOf, so the order must match the outfits' numbers; slot 0 belongs to no outfit.
constexpr const char* kOutfitLabels[] = {"", "     School Uniform", "     School Swimsuit", "     Gym Uniform"};
constexpr const char* kRobeLabel = "     Robe";
constexpr float kOpenYaw = -180;
constexpr float kSwitchSeconds = 1.5f, kChangeSeconds = 3;
const Vec3 kSteamOffset{0, 0.81f, 0};
const Vec3 kBloodyClothesOffset{0, 1, 0.5f}, kCleanUniformOffset{0, 1, -0.5f};
const Vec3 kGlovesOffset{0, 1, -1};

int ButtonOf(SchoolwearType outfit) {
    return static_cast<int>(outfit);
}

void DropGloves(ZelvireScript& zelvire) {
    Node& gloves = Facet<ZelvireHands>(zelvire).Gloves->GetNode();
    // The offset is set before the parent is removed, so it counts from that parent and not from
    // the world's origin.
    gloves.SetLocalPosition(kGlovesOffset).SetParent(nullptr);
    gloves.SetActive(true);
    Facet<ZelvireState>(zelvire).Gloved = false;
    Facet<ZelvireHands>(zelvire).Gloves = nullptr;
}

}  // namespace

void TallLockerScript::Start() {
    HideOutfitButtons();
}

void TallLockerScript::Update() {
    if (Prompt->Fired()) Toggle();
    SwingDoor();
    if (!Open) {
        // Repeated every frame while shut, since a student can shut the door without going through
        // Toggle.
        HideOutfitButtons();
    } else if (ZelvireLocker && !SteamCountdown) {
        const auto chosen =
            std::ranges::find_if(kOutfits, [&](auto outfit) { return Prompt->Fired(ButtonOf(outfit)); });
        if (chosen != std::end(kOutfits)) ChooseOutfit(*chosen);
    }
    if (SteamCountdown) UpdateChange();
}

void TallLockerScript::Toggle() {
    Open = !Open;
    if (!Open) return;
    if (ZelvireLocker) OfferOutfits();
    UpdateSchoolwear();
}

void TallLockerScript::SwingDoor() {
    // Students open and shut it by writing `Open`.
    if (std::exchange(heard_open_, Open) != Open) {
        Prompt->SetLabel(kPromptA, OpenLabel(Open));
        GetNode().Get<AudioSource>()->PlayOneShot(Open ? "tall_locker_open" : "tall_locker_shut");
    }
    const float target = Open ? kOpenYaw : 0;
    if (HasSettled(Rotation, target)) return;
    Ease(Rotation, target);
    Hinge->SetLocalEulerAngles({0, Rotation, 0});
}

void TallLockerScript::HideOutfitButtons() {
    for (const SchoolwearType outfit : kOutfits) Prompt->HideButton[ButtonOf(outfit)] = true;
}

void TallLockerScript::OfferOutfits() {
    // Bloody, she can only take off what she wears; clean club attire goes back at its booth.
    const bool bloody = Facet<ZelvireMethods>(Zelvire).Bloodiness() > 0;
    const SchoolwearType worn =
        Facet<ZelvireState>(Zelvire).ClubAttire ? Uniform : Facet<ZelvireMotion>(Zelvire).Schoolwear;
    // Bloody in a swimsuit, she gets the swimsuit button alone; bloody in a robe, none, as no
    // outfit matches. Clean, she gets each unspoiled outfit, or none in club attire. Bloody club
    // attire counts as Uniform and so uses that button.
    for (const SchoolwearType outfit : kOutfits) {
        const bool offered = bloody ? outfit == worn : !Facet<ZelvireState>(Zelvire).ClubAttire && !Bloody[outfit];
        Prompt->HideButton[ButtonOf(outfit)] = !offered;
    }
}

void TallLockerScript::UpdateButtons() {
    if (!Open) return;
    if (Facet<ZelvireState>(Zelvire).ClubAttire && Facet<ZelvireMethods>(Zelvire).Bloodiness() > 0)
        LogInfo("Don't hide Prompt 1!");
    OfferOutfits();
}

void TallLockerScript::ChooseOutfit(SchoolwearType outfit) {
    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    // Kept for SwitchHerClothes, which runs later, once the steam has had its time.
    RemovingClubAttire = Facet<ZelvireState>(zelvire).ClubAttire;
    Facet<ZelvireMotion>(zelvire).PreviousSchoolwear = Facet<ZelvireMotion>(zelvire).Schoolwear;

    // A uniform that was not taken from this locker has Removed false. This must be read before
    // the lines below overwrite Schoolwear and Removed.
    const bool in_own_uniform = Facet<ZelvireMotion>(zelvire).Schoolwear == Uniform && !Removed[Uniform];
    if (in_own_uniform && Facet<ZelvireMethods>(zelvire).Bloodiness() == 0) DropCleanUniform = true;
    // Choosing what she already wears takes it off: Uniform on Uniform gives Robe and clears
    // Removed, while Swimsuit on Robe gives Swimsuit and sets it. In club attire any choice ends
    // in the robe.
    const bool takes_off = Facet<ZelvireMotion>(zelvire).Schoolwear == outfit || RemovingClubAttire;
    Facet<ZelvireMotion>(zelvire).Schoolwear = takes_off ? Robe : outfit;
    Removed[outfit] = !takes_off;
    SpawnSteam();
}

// Student must be set before this is called at the communal locker, since the cloud's place and
// the animation come from there.
void TallLockerScript::SpawnSteam() {
    SteamCountdown = true;
    if (ZelvireLocker) {
        Instantiate(*SteamCloud, Facet<ZelvireMethods>(Zelvire).Position() + kSteamOffset);
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_changing_00");
        Facet<ZelvireActions>(Zelvire).ChangingClothes = true;
        Facet<ZelvireActions>(Zelvire).CanMove = false;
    } else {
        Instantiate(*SteamCloud, Facet<StudentMethods>(Student).Position() + kSteamOffset, kNoRotation,
                    Facet<Behaviour>(Student).GetNode());
        Facet<StudentBody>(Student).CharacterAnimation->CrossFade(Facet<StudentClips>(Student).ChangeAnim);
        Facet<StudentMethods>(Student).StopMover();
    }
}

void TallLockerScript::UpdateChange() {
    if (Phase == 1) {
        if (!TimerPassed(Timer, kSwitchSeconds)) return;
        ZelvireLocker ? SwitchHerClothes() : SwitchStudentsClothes();
        UpdateSchoolwear();
        Phase = 2;
    } else if (TimerPassed(Timer, kChangeSeconds)) {
        if (!ZelvireLocker && Student) ++Facet<StudentMishaps>(Student).BathePhase;
        SteamCountdown = false;
        // Timer and Phase go back to their starting values so that the next change again waits
        // before its switch.
        Timer = 0;
        Phase = 1;
    }
}

void TallLockerScript::SwitchHerClothes() {
    ZelvireScript& zelvire = *Zelvire;
    if (Facet<ZelvireState>(zelvire).Gloved) DropGloves(zelvire);
    Facet<ZelvireMethods>(zelvire).ChangeSchoolwear();
    if (Facet<ZelvireMethods>(zelvire).Bloodiness() == 0) return;

    const Vec3 place = Facet<ZelvireMethods>(zelvire).Position() + kBloodyClothesOffset;
    if (std::exchange(RemovingClubAttire, false)) {
        const ClubType club = ClubGlobals::Club;
        Instantiate(*BloodyClubUniform[club], place);
        ChangingBoothScript& booth = *StudentManager->ChangingBooths[club];
        booth.CannotChange = true;
        // This reads CannotChange, so it must come after the flag is set, or the booth could go on
        // offering its prompt.
        booth.CheckZelvireClub();
        HideOutfitButtons();
    } else {
        // ChooseOutfit has already put the new outfit in Schoolwear, so the one that the blood
        // spoiled is found in PreviousSchoolwear.
        const SchoolwearType spoiled = Facet<ZelvireMotion>(zelvire).PreviousSchoolwear;
        Instantiate(*BloodyUniform[spoiled], place);
        Prompt->HideButton[ButtonOf(spoiled)] = true;
        Bloody[spoiled] = true;
    }
}

void TallLockerScript::SwitchStudentsClothes() {
    if (!Student) return;
    if (Facet<StudentClothes>(Student).Schoolwear == Robe &&
        Facet<StudentIdentity>(Student).StudentID == StudentManager->RivalID) {
        Node& phone = RivalPhone->GetNode().SetActive(true);
        phone.GetInChildren<Renderer>()->GetMaterial().MainTexture =
            Facet<StudentBody>(Student).SmartPhone->GetInChildren<Renderer>(Search::All)->GetMaterial().MainTexture;
    }
    Facet<StudentMethods>(Student).ChangeSchoolwear();
}

// Works by reset and exception: each unspoiled outfit goes back on its shelf and every label to
// its usual text, then the outfit being worn is dealt with. Spoiled outfits are not put back.
void TallLockerScript::UpdateSchoolwear() {
    // Cleared as it is read, because this also runs whenever the prompt opens the door, and one
    // change must leave one uniform.
    if (std::exchange(DropCleanUniform, false))
        Instantiate(*CleanUniform, Facet<ZelvireMethods>(Zelvire).Position() + kCleanUniformOffset);
    for (const SchoolwearType outfit : kOutfits) {
        if (!Bloody[outfit]) Schoolwear[outfit]->SetActive(true);
        Prompt->SetLabel(ButtonOf(outfit), kOutfitLabels[ButtonOf(outfit)]);
    }

    if (!ZelvireLocker) {
        // A robe is not among kOutfits, so it has no shelf to empty and no button to hide.
        if (!Student || Facet<StudentClothes>(Student).Schoolwear == Robe) return;
        Prompt->HideButton[ButtonOf(Facet<StudentClothes>(Student).Schoolwear)] = true;
        Schoolwear[Facet<StudentClothes>(Student).Schoolwear]->SetActive(false);
        Facet<StudentDay>(Student).Indoors = true;
    } else if (Facet<ZelvireState>(Zelvire).ClubAttire) {
        Prompt->SetLabel(ButtonOf(Uniform), kRobeLabel);
    } else if (const SchoolwearType worn = Facet<ZelvireMotion>(Zelvire).Schoolwear; worn != Robe) {
        Prompt->SetLabel(ButtonOf(worn), kRobeLabel);
        // A uniform that did not come from here leaves the folded one on the shelf.
        if (Removed[worn]) Schoolwear[worn]->SetActive(false);
    }
}

}  // namespace zv
