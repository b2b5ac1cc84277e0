/*
 * Takes in bodies, items and weapons, and burns them for an hour of school time. Offer shows the
 * prompts while nothing burns and the doors' timer is not running, ThrowIn takes what she holds,
 * Light settles the police records, and Burn counts down. Whether it burns is read from the
 * smoke's playing state alone, so the smoke must start and stop together with the fire. Ready,
 * which allows lighting, is set when an item or weapon goes in and cleared when the fire ends.
 */
#include "crime/disposal/incinerator_script.h"

#include "crime/bodies/body_part_script.h"
#include "crime/disposal/feeding.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr float kOpenYaw = 135, kSlamYaw = 36, kClosingSpeed = 360;
constexpr float kOpenSeconds = 2;
constexpr float kBurnMinutes = 60;

bool HoldsEvidence(const ZelvireScript& zelvire) {
    if (Facet<ZelvireHands>(zelvire).Ragdoll) return true;
    if (Facet<ZelvireHands>(zelvire).PickUp &&
        (Facet<ZelvireHands>(zelvire).PickUp->Evidence || Facet<ZelvireHands>(zelvire).PickUp->Garbage))
        return true;
    return Facet<ZelvireMethods>(zelvire).Armed() && Facet<ZelvireMethods>(zelvire).EquippedWeapon()->Evidence;
}

}  // namespace

bool IncineratorScript::IsBurning() const {
    return Smoke->IsPlaying();
}

void IncineratorScript::Update() {
    SwingDoors();
    if (OpenTimer > 0) {
        OpenTimer -= Time::Delta();
        // Of the two seconds, the first keeps the doors open and the second leaves them time to
        // shut before the prompt returns. A body still being dumped holds them open.
        if (OpenTimer <= 1 && !Facet<ZelvireActions>(Zelvire).Dumping) Open = false;
        if (OpenTimer <= 0) Prompt->SetEnabled(true);
    } else if (!IsBurning()) {
        Offer();
    }
    if (Prompt->Fired(kPromptY)) ThrowIn();
    if (Prompt->Fired(kPromptA)) Light();
    if (IsBurning()) Burn();
    Approach(FlameSound->Volume, IsBurning() ? 1 : 0);
}

void IncineratorScript::SwingDoors() {
    // An exact comparison works here because both swings end by assigning the final angle itself.
    if (door_yaw_ == (Open ? kOpenYaw : 0)) return;
    if (Open) {
        // The sound belongs to doors that start fully shut; doors caught half closed swing open
        // again without it.
        if (door_yaw_ == 0) MyAudio->PlayOneShot(IncineratorOpen);
        Ease(door_yaw_, kOpenYaw);
        if (door_yaw_ > kOpenYaw - 1) door_yaw_ = kOpenYaw;
    } else {
        Approach(door_yaw_, 0, kClosingSpeed);
        // Closing from 135 at 360 degrees a second takes about 0.28 seconds to pass 36. The doors
        // then jump to 0 with the sound of the slam.
        if (door_yaw_ < kSlamYaw) {
            MyAudio->PlayOneShot(IncineratorClose);
            door_yaw_ = 0;
        }
    }
    RightDoor->SetLocalEulerAngles({0, door_yaw_, 0});
    LeftDoor->SetLocalEulerAngles({0, -door_yaw_, 0});
}

void IncineratorScript::Offer() {
    ZelvireHoldingEvidence = HoldsEvidence(*Zelvire);
    Prompt->HideButton[kPromptY] = !ZelvireHoldingEvidence;
    Prompt->HideButton[kPromptA] = !Ready;
    if (ZelvireHoldingEvidence || Ready) {
        Prompt->SetEnabled(true);
    } else if (Prompt->IsEnabled()) {
        Prompt->Withdraw();
    }
}

void IncineratorScript::ThrowIn() {
    Time::SetScale(1);
    Prompt->Withdraw();
    if (Facet<ZelvireHands>(Zelvire).Ragdoll) {
        VictimList.Add(BeginFeeding(*Zelvire, Facet<ZelvireActions>(Zelvire).Dumping));
        // Unlike an item or a weapon, a body opens the doors without starting their timer.
        Open = true;
    }
    if (const Ref<PickUpScript> item = Facet<ZelvireHands>(Zelvire).PickUp) {
        if (item->BodyPart) LimbList.Add(item->BodyPart->StudentID);
        // Set before the drop, so that it already holds while Drop runs.
        item->Dumped = true;
        item->Drop();
        OpenBriefly();
    }
    if (const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon()) {
        EvidenceList.Add(weapon->WeaponID);
        weapon->Dumped = true;
        weapon->Drop();
        OpenBriefly();
    }
}

void IncineratorScript::OpenBriefly() {
    OpenTimer = kOpenSeconds;
    Ready = Open = true;
}

void IncineratorScript::Light() {
    Panel->SetActive(true);
    Timer = kBurnMinutes;
    MyAudio->PlayOneShot(IncineratorActivate);
    Flames->Play();
    Smoke->Play();
    Prompt->Withdraw();

    PoliceScript& police = *Facet<ZelvireSchool>(Zelvire).Police;
    // If the police count 3 bloody weapons and 2 of them are in here, 1 remains and 2 are added to
    // the incinerated ones. The counts in here go to 0 below, so the next fire does not subtract
    // them again.
    police.BloodyWeapons -= MurderWeapons;
    police.IncineratedWeapons += MurderWeapons;
    police.BloodyClothing -= BloodyClothing;
    police.BodyParts -= BodyParts;
    for (const int id : CorpseList) VanishWithoutTrace(*Zelvire, id);
    // Only the list of bodies waiting to burn is emptied; the lists of all that was thrown in stay
    // as they are.
    CorpseList.Clear();
    BloodyClothing = MurderWeapons = BodyParts = Corpses = 0;
}

void IncineratorScript::Burn() {
    // The timer is in school minutes. At a TimeSpeed of 60 one minute passes each second and the
    // fire lasts 60 seconds; at 120 it lasts 30.
    Timer -= Time::Delta() * Clock->TimeSpeed / 60;
    if (Timer <= 0) {
        Prompt->HideButton[kPromptA] = true;
        Prompt->SetEnabled(true);
        Panel->SetActive(false);
        Ready = false;
        Flames->Stop();
        Smoke->Stop();
        return;
    }
    Circle->SetFill(1 - Timer / kBurnMinutes);
    // Rounding up keeps the label from reading 00:00 while the fire still burns. With 30.5 minutes
    // left this is 1830, shown as 30:30, and the text is rebuilt only when the whole second
    // changes.
    const int seconds = static_cast<int>(std::ceil(Timer * 60));
    if (std::exchange(shown_seconds_, seconds) != seconds)
        TimeLabel->Text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace zv
