/*
 * Runs two summoning rituals as state machines that advance a little each frame. Between rituals,
 * the trigger callbacks keep a gapless list of offered arms, and Update recounts the burned bodies
 * on the police ledger. When either reaches its quota, BeginRitual raises that ritual's flag,
 * which stops collecting and sends each later Update to the matching ritual. Both rituals share
 * Phase, Timer, the subtitle, the darkness and the audio source, so a new one is started only
 * while neither flag is up. Each ends by giving her back control and lowering its flag.
 */
#include "player/demons/arm_detector_script.h"

#include <algorithm>

#include "crime/bodies/body_part_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/demons/demon_arm_script.h"
#include "player/demons/demon_speech.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/skull_script.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

const Vec3 kSpeechSpot{12, 0.1f, 26};
const Vec3 kSpeechFacing{0, 180, 0};
constexpr float kArmShake = 10, kFlameShake = 5, kLoudShake = 10;
constexpr float kOmenSeconds = 1, kFlamesAt = 5, kFlameRitualEnd = 10;
constexpr const char* kSummonAnim = "f02_demonSummon_00";
constexpr const char* kArmIdles[] = {"DemonArmIdle", "DemonArmIdleOld"};

/// A sacrificed arm lying free, or nothing.
BodyPartScript* OfferedArm(Collider& other) {
    Node& node = other.GetNode();
    const Ref<PickUpScript> carried = node.Get<PickUpScript>();
    if (!carried || !carried->BodyPart) return nullptr;
    BodyPartScript& part = *carried->BodyPart;
    const bool arm = part.Type == BodyPartType::LeftArm || part.Type == BodyPartType::RightArm;
    return arm && part.Sacrifice ? &part : nullptr;
}

}  // namespace

void ArmDetectorScript::Start() {
    DemonDress->SetActive(false);
}

// Slots count from 1, so 0 is free to mean "not in the circle", and callers can test the result as
// a boolean.
int ArmDetectorScript::ArmIndex(const Node& arm) const {
    for (int i = 1; i <= kArmsNeeded; ++i)
        if (ArmArray[i] && &*ArmArray[i] == &arm) return i;
    return 0;
}

// Closes the gap so that slots 1 to Arms stay filled. Removing 3 of 5 moves slots 4 and 5 down to
// 3 and 4, empties slot 5 and leaves Arms at 4. The index must be an occupied slot, since Arms
// falls whatever was there.
void ArmDetectorScript::RemoveArm(int index) {
    for (int i = index; i < kArmsNeeded; ++i) ArmArray[i] = ArmArray[i + 1];
    ArmArray[kArmsNeeded] = nullptr;
    --Arms;
}

void ArmDetectorScript::OnTriggerEnter(Collider& other) {
    if (Running() || other.GetNode().Parent() || !OfferedArm(other) || ArmIndex(other.GetNode())) return;
    // The array ends at index kArmsNeeded, so one more increment would write past it.
    if (Arms >= kArmsNeeded) return;
    ArmArray[++Arms] = other.GetNode();
}

void ArmDetectorScript::OnTriggerExit(Collider& other) {
    // The arm ritual starts with Arms already at 0 while the slots are still filled, so removing
    // an arm now would take the count below zero.
    if (Running()) return;
    if (const int index = ArmIndex(other.GetNode())) RemoveArm(index);
}

bool ArmDetectorScript::IsOffering(const RagdollScript& body) const {
    return body.Burned && body.Sacrifice && !body.Dragged && !body.Carried;
}

// Starts from zero on each call, so a body that is picked up again drops out of the total. Empty
// ledger entries are skipped without being counted: with Corpses at 2 and a list of empty, A, B,
// C, only A and B are looked at.
void ArmDetectorScript::CountSacrifices() {
    CorpsesCounted = Sacrifices = 0;
    for (const Ref<RagdollScript>& body : Police->CorpseList) {
        if (CorpsesCounted >= Police->Corpses) break;
        if (!body) continue;
        ++CorpsesCounted;
        if (IsOffering(*body)) ++Sacrifices;
    }
}

// The flag is a reference to the chosen ritual's member. The shared counters must be reset here,
// because a finished ritual leaves Phase at its last step.
void ArmDetectorScript::BeginRitual(bool& flag) {
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    flag = true;
    Phase = 1;
    Timer = 0;
    ArmsSpawned = 0;
    MyAudio->Play();
}

void ArmDetectorScript::Update() {
    if (!Running()) {
        // An arm that has gained a parent no longer lies free. RemoveArm pulls the next arm into
        // slot i, so i moves on only when nothing was removed; otherwise that neighbour would go
        // unchecked.
        for (int i = 1; i <= kArmsNeeded;) {
            if (ArmArray[i] && ArmArray[i]->Parent()) {
                RemoveArm(i);
            } else {
                ++i;
            }
        }
        // Arms take precedence: if both quotas are met in the same frame, the bodies are not even
        // counted.
        if (Arms >= kArmsNeeded) {
            BeginRitual(SummonDemon);
            // Only the count is cleared. The slots keep their nodes, which step 1 still needs for
            // placing the auras and destroying the arms.
            Arms = 0;
        } else {
            CountSacrifices();
            if (Sacrifices >= kSacrificesNeeded) BeginRitual(SummonFlameDemon);
        }
        return;
    }
    if (SummonDemon) ArmRitual();
    if (SummonFlameDemon) FlameRitual();
}

// Both rituals call this once the screen is fully dark, so the jump is not seen.
void ArmDetectorScript::PlaceForSpeech() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    her.SetEulerAngles(kSpeechFacing);
    her.SetPosition(kSpeechSpot);
}

void ArmDetectorScript::SilenceSkull() {
    Skull->Prompt->Withdraw();
    Skull->SetEnabled(false);
}

void ArmDetectorScript::ArmRitual() {
    switch (Phase) {
        case 1:
            // This step repeats until the timer passes, but emptying each slot makes the auras and
            // the destruction happen just once.
            for (int i = 1; i <= kArmsNeeded; ++i) {
                if (!ArmArray[i]) continue;
                Instantiate(*SmallDarkAura, ArmArray[i]->Position());
                ArmArray[i]->Destroy();
                ArmArray[i] = nullptr;
            }
            if (TimerPassed(Timer, kOmenSeconds)) {
                Timer = 0;
                Phase = 2;
            }
            break;
        case 2: {
            // The result is kept in a local so that the music goes on fading during the frames
            // before full darkness.
            const bool dark = Darkness->FadeTo(1);
            Approach(Jukebox->Volume, 0);
            if (!dark) break;
            SchoolGlobals::SchoolAtmosphere = 0;
            StudentManager->SetAtmosphere();
            PlaceForSpeech();
            DemonSubtitle->Text = "...revenge...at last...";
            DemonSubtitle->SetAlpha(0);
            BloodProjector->SetActive(true);
            SilenceSkull();
            MyAudio->PlayOneShot(DemonLine);
            Phase = 3;
            break;
        }
        case 3:
            ShakeText(*DemonSubtitle, kArmShake);
            // A press counts only once the line is fully visible; one made during the fade-in is
            // ignored.
            if (DemonSubtitle->FadeTo(1) && Input::Pressed(Button::A)) Phase = 4;
            break;
        case 4:
            ShakeText(*DemonSubtitle, kArmShake);
            if (!DemonSubtitle->FadeTo(0)) break;
            MyAudio->Loop = true;
            MyAudio->Play(DemonMusic);
            DemonSubtitle->Text.clear();
            Phase = 5;
            break;
        case 5:
            if (!Darkness->FadeTo(0)) break;
            Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kSummonAnim);
            Phase = 6;
            break;
        case 6:
            SpawnArms();
            break;
        default:
            break;
    }
}

// Brings out one arm per second, counting from the 0 that step 1 left in Timer: the first as soon
// as Timer is above 0, the tenth just after 9 seconds. The loop catches up after a long frame, so
// with one arm out and Timer at 3.5, three more appear at once. SpawnPoints counts from 0 and
// needs at least kArmsNeeded entries.
void ArmDetectorScript::SpawnArms() {
    Timer += Time::Delta();
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    while (ArmsSpawned < kArmsNeeded && Timer > static_cast<float>(ArmsSpawned)) {
        const Node& spot = *SpawnPoints[ArmsSpawned];
        Node& arm = Instantiate(*DemonArm, spot.Position(), spot.Rotation());
        arm.SetParent(her);
        arm.Face(her.Position());
        arm.SetLocalEulerAngles(arm.LocalEulerAngles() + Vec3(0, 180, 0));
        ++ArmsSpawned;
        // ArmsSpawned has already gone up, so the first arm takes entry 1, the second entry 0, and
        // so on in turn.
        arm.Get<DemonArmScript>()->IdleAnim = kArmIdles[ArmsSpawned % 2];
    }
    if (ArmsSpawned < kArmsNeeded) return;
    ReleaseAsDemon();
    Facet<ZelvireEggs>(Zelvire).Demonic = true;
    SummonDemon = false;
}

// The common ending of both rituals. Later code that reads IdleAnim, such as BeginRitual, then
// gets the demon pose.
void ArmDetectorScript::ReleaseAsDemon() {
    ZelvireAnims& anims = Facet<ZelvireAnims>(Zelvire);
    anims.IdleAnim = "f02_demonIdle_00";
    anims.WalkAnim = "f02_demonWalk_00";
    anims.RunAnim = "f02_demonRun_00";
    Facet<ZelvireActions>(Zelvire).CanMove = true;
}

// From step 3 on, Timer is never reset, so kFlamesAt and kFlameRitualEnd are measured from the
// start of the darkening and include the time spent reading. If the speech is dismissed late and
// the light is back only at 12 seconds, steps 7 and 8 pass on successive frames.
void ArmDetectorScript::FlameRitual() {
    switch (Phase) {
        case 1: {
            // The offerings are gathered first because RemoveCorpse changes the ledger, which must
            // not happen while it is being walked. Every offering is taken, even beyond the quota.
            std::vector<Ref<RagdollScript>> offerings;
            for (const Ref<RagdollScript>& body : Police->CorpseList)
                if (body && IsOffering(*body)) offerings.push_back(body);
            for (const Ref<RagdollScript>& body : offerings) {
                Instantiate(*SmallDarkAura, body->Prompt->GetNode().Position());
                body->LeaveNearBodies();
                Police->RemoveCorpse(body);
                body->GetNode().SetActive(false).Destroy();
            }
            Phase = 2;
            break;
        }
        case 2:
            if (TimerPassed(Timer, kOmenSeconds)) {
                Timer = 0;
                Phase = 3;
            }
            break;
        case 3: {
            const bool dark = Darkness->FadeTo(1);
            Approach(Jukebox->Volume, 0);
            Timer += Time::Delta();
            if (!dark) break;
            PlaceForSpeech();
            DemonSubtitle->Text = "You have proven your worth. Very well. I shall lend you my power.";
            // Red with zero alpha, so that step 4 fades the words in from nothing.
            DemonSubtitle->Tint = Color{1, 0, 0, 0};
            SilenceSkull();
            MyAudio->PlayOneShot(FlameDemonLine);
            Phase = 4;
            break;
        }
        case 4:
            Timer += Time::Delta();
            ShakeText(*DemonSubtitle, kFlameShake);
            if (DemonSubtitle->FadeTo(1) && Input::Pressed(Button::A)) Phase = 5;
            break;
        case 5: {
            Timer += Time::Delta();
            ShakeText(*DemonSubtitle, kLoudShake);
            if (!DemonSubtitle->FadeTo(0)) break;
            DemonDress->SetActive(true);
            SkinnedMeshRenderer& body = *Facet<ZelvireRig>(Zelvire).MyRenderer;
            body.SetMesh(FlameDemonMesh);
            RiggedAccessory->SetActive(true);
            Facet<ZelvireEggs>(Zelvire).FlameDemonic = true;
            Facet<ZelvireMotion>(Zelvire).Stance.SetCurrent(StanceType::Standing);
            Facet<ZelvireMethods>(Zelvire).SetSanity(100);
            // Slot 0 is the face, slots 1 and 2 the costume. A mesh with fewer materials ends the
            // loop early, and a missing texture leaves that slot as it was.
            const TexturePtr looks[] = {FaceTexture, CostumeTexture, CostumeTexture};
            for (int slot = 0; slot < body.Materials.Size() && slot < 3; ++slot)
                if (looks[slot]) body.GetMaterial(slot).MainTexture = looks[slot];
            MyAudio->Loop = true;
            MyAudio->Play(DemonMusic);
            DemonSubtitle->Text.clear();
            Phase = 6;
            break;
        }
        case 6:
            Timer += Time::Delta();
            if (!Darkness->FadeTo(0)) break;
            Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kSummonAnim);
            Phase = 7;
            break;
        case 7:
            if (!TimerPassed(Timer, kFlamesAt)) break;
            MyAudio->PlayOneShot(FlameActivate);
            RightFlame->SetActive(true);
            LeftFlame->SetActive(true);
            Phase = 8;
            break;
        case 8:
            if (!TimerPassed(Timer, kFlameRitualEnd)) break;
            ReleaseAsDemon();
            SummonFlameDemon = false;
            break;
        default:
            break;
    }
}

}  // namespace zv
