/*
 * Runs a hunter who searches for Zelvire and ends in one of two ways: she kills Zelvire, or
 * Zelvire kills her from behind. Start ties her student body to the scene's managers and picks a
 * look; after that Update works as a small state machine on Attacking and Dying. While both are
 * false Hunt runs, until BeginKill or OfferStealthKill raises one of them. The search hangs on the
 * LastKnownPosition marker, which sight, sound and an expired scan move, each time followed by
 * UpdateLKP to set her walking again. Both endings disable the component.
 */
#include "modes/mission/nemesis_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "modes/mission/mission_mode_script.h"
#include "player/attacks/attack_manager_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/time/reputation_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr int kEyesLayer = 2;
constexpr int kNemesisUniform = 5;
constexpr int kFirstDisguise = 2, kLastDisguise = 32;
constexpr int kHeadCollider = 10;
constexpr Vec3 kFirstLastKnown{0, 0, -36}, kScanFallback{0, 0, -2.5f};
constexpr float kHearing = 10;
// The speed change is per second, so going from kWalk to kHurry takes 10 seconds of unbroken view:
// (2 - 1) / 0.1.
constexpr float kWalk = 1, kHurry = 2, kSpeedChange = 0.1f;
// kSamePlace is compared with a squared distance, so 1e-10 means within 0.00001 units.
constexpr float kReach = 1, kScanSeconds = 6, kSamePlace = 1e-10f;
constexpr float kTurnRate = 10;
constexpr float kFrontAngle = 45;
// Times in the kill clip, in rising order, indexed by EffectPhase. SpecialEffect stops at phase 3,
// so that limit and the number of entries must change together.
constexpr float kBurstAt[] = {2.7666667f, 3.5333333f, 4.1666665f};
constexpr float kBurstAhead = 0.1f, kVictimAhead = 0.5f;
/// Her own day is never set up, so she sees as a girl of the school does.
constexpr float kVisionFOV = 90, kVisionDistance = 10;

void HideAll(const Array<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(false);
    }
}

/// Turns `node` a step of a spherical turn towards facing `direction` on the horizontal plane.
void TurnTowards(Node& node, Vec3 direction) {
    // Dropping the height keeps the body from tilting. If nothing is left after that, there is no
    // heading to turn to and the rotation stays as it is.
    direction.y = 0;
    if (SquaredLength(direction) == 0) return;
    // Each call covers a share of the turn that remains. With a frame of 0.02 seconds the share is
    // 0.2, so a gap of 90 degrees closes by 18, then by 14.4, and so on.
    node.SetRotation(Slerp(node.Rotation(), LookRotation(Normalized(direction)), kTurnRate * Time::Delta()));
}

}  // namespace

Node& NemesisScript::LastKnownPosition() const {
    return *MissionMode->LastKnownPosition;
}

Vec3 NemesisScript::HerPosition() const {
    return Facet<ZelvireMethods>(Zelvire).Position();
}

void NemesisScript::Start() {
    // All hair and accessories go first; PutOnLook or the disguise then brings back what her look
    // needs.
    for (const Array<Ref<Node>>* list : {&Cosmetic->FemaleHair, &Cosmetic->TeacherHair, &Cosmetic->FemaleAccessories,
                                         &Cosmetic->TeacherAccessories, &Cosmetic->ClubAccessories})
        HideAll(*list);
    Difficulty = MissionModeGlobals::NemesisDifficulty;

    Scene& scene = GetScene();
    auto& school = Facet<StudentSchool>(Student);
    school.StudentManager = scene.FindFirst<StudentManagerScript>(Search::All);
    school.WitnessCamera = scene.FindFirst<WitnessCameraScript>(Search::All);
    school.Reputation = scene.FindFirst<ReputationScript>(Search::All);
    school.Police = scene.FindFirst<PoliceScript>(Search::All);
    school.JSON = scene.FindFirst<JsonScript>(Search::All);
    school.Zelvire = Zelvire;
    Cosmetic->StudentManager = school.StudentManager;
    Cosmetic->JSON = school.JSON;
    auto& body = Facet<StudentBody>(Student);
    body.Ragdoll->Nemesis = true;
    Facet<StudentIdentity>(Student).Nemesis = true;
    auto& senses = Facet<StudentSenses>(Student);
    // Zero counts as unset, so a range or angle already given to her is kept.
    if (senses.VisionFOV == 0) senses.VisionFOV = kVisionFOV;
    if (senses.VisionDistance == 0) senses.VisionDistance = kVisionDistance;
    for (const Ref<Node>& shoe : {Cosmetic->RightShoe, Cosmetic->LeftShoe}) {
        if (shoe) shoe->SetActive(false);
    }

    if (Difficulty <= 2) {
        PutOnLook();
    } else {
        NemesisHair->SetActive(false);
        // ChooseDisguise needs the student list and the TargetID that MissionModeScript::Start
        // fills in, so the choice is left to the first Update instead of being made here.
        PutOnDisguise = true;
    }
    Facet<StudentMethods>(Student).DisableEffects();
    HideObjects();

    for (const Ref<Rigidbody>& part : body.Ragdoll->AllRigidbodies) part->SetKinematic(true);
    for (const Ref<Collider>& part : body.Ragdoll->AllColliders) part->SetEnabled(false);
    // The loop above turned this collider off with the others, so it has to be enabled again
    // afterwards. It is the one ragdoll collider left on while she lives.
    if (body.Ragdoll->AllColliders.HasIndex(kHeadCollider)) body.Ragdoll->AllColliders[kHeadCollider]->SetEnabled(true);

    // Both prompts start hidden. OfferStealthKill is what reveals X again, at the levels where it
    // runs.
    body.Prompt->HideButton[kPromptA] = body.Prompt->HideButton[kPromptX] = true;
    if (const Ref<Rigidbody> own = GetNode().Get<Rigidbody>()) own->DestroyComponent();

    const Array<Ref<Node>>& spawns = MissionMode->SpawnPoints;
    // Without spawn points she stays where the scene put her.
    if (!spawns.IsEmpty()) GetNode().SetPosition(spawns[Random::Range(0, spawns.Size())]->Position());
    LastKnownPosition().SetPosition(kFirstLastKnown);
    // Also resets ScanTimer from its initial 6 to 0; otherwise her first scan would be over almost
    // as soon as it began.
    UpdateLKP();
}

// Serves levels up to 2 and also Disguise when no girl can be copied, so it must not rely on
// running inside Start.
void NemesisScript::PutOnLook() {
    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    animation.Overlay(kEyesAnim, kEyesLayer, 1);
    auto& renderer = *Cosmetic->MyRenderer;
    // The mesh is swapped only if the uniform list reaches that index; the textures are applied
    // either way.
    if (Cosmetic->FemaleUniforms.HasIndex(kNemesisUniform)) renderer.SetMesh(Cosmetic->FemaleUniforms[kNemesisUniform]);
    renderer.GetMaterial(0).MainTexture = renderer.GetMaterial(1).MainTexture = NemesisUniform;
    renderer.GetMaterial(2).MainTexture = NemesisFace;
    Cosmetic->RightEyeRenderer->GetMaterial().MainTexture = Cosmetic->LeftEyeRenderer->GetMaterial().MainTexture =
        NemesisEyes;
    if (const Ref<Collider> face = Facet<StudentBody>(Student).FaceCollider) face->GetNode().SetTag("Nemesis");
    NemesisHair->SetActive(true);
}

int NemesisScript::ChooseDisguise() const {
    const StudentManagerScript& manager = *Facet<StudentSchool>(Student).StudentManager;
    std::vector<int> girls;
    // Both limits apply: with a list of 20 entries only ids 2 to 19 are considered. Empty slots
    // are skipped. Since candidates start at 2, the 0 returned for an empty list can't be mistaken
    // for a girl.
    for (int id = kFirstDisguise; id <= kLastDisguise && id < manager.Students.Size(); ++id) {
        const Ref<StudentScript>& student = manager.Students[id];
        if (student && !Facet<StudentIdentity>(student).Male && id != MissionMode->TargetID) girls.push_back(id);
    }
    return girls.empty() ? 0 : girls[Random::Range(0, static_cast<int>(girls.size()))];
}

void NemesisScript::Disguise() {
    PutOnDisguise = false;
    ID = ChooseDisguise();
    // With no girl to copy she keeps her own looks.
    if (ID == 0) return PutOnLook();
    StudentManagerScript& manager = *Facet<StudentSchool>(Student).StudentManager;
    // The copied girl is taken out of the scene, so that she and her double are never both seen.
    Facet<Behaviour>(manager.Students[ID]).GetNode().SetActive(false);
    // The id has to be in place before Cosmetic->Start, which is run by hand here to dress her as
    // that student.
    Cosmetic->StudentID = ID;
    Cosmetic->Start();
    // The school's hairstyles carry no outline of their own to take off.
    if (const Ref<Collider> face = Facet<StudentBody>(Student).FaceCollider) face->GetNode().SetTag("Disguise");
}

// The order lets a state change act at once: when Hunt raises Attacking or Dying, Kill or BeKilled
// already runs in the same frame. The disguise comes first so that she doesn't hunt undressed for
// the part.
void NemesisScript::Update() {
    if (PutOnDisguise) Disguise();
    if (!Dying && !Attacking) Hunt();
    if (Attacking) Kill();
    if (Dying) BeKilled();
}

void NemesisScript::Hunt() {
    const auto& actions = Facet<ZelvireActions>(Zelvire);
    // Laughter gives Zelvire away in any stance, unlike the sounds in Listen, and is heard even
    // when CanMove is false.
    if (actions.Laughing && Distance(HerPosition(), GetNode().Position()) < kHearing) {
        LastKnownPosition().SetPosition(HerPosition());
        UpdateLKP();
    }
    Mover& mover = *Facet<StudentBody>(Student).Pathfinding;
    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    if (actions.CanMove || actions.Laughing) {
        Chase();
        // Stops the stealth prompt from being offered in the frame her own attack begins, which
        // could otherwise raise Dying beside Attacking.
        if (Attacking) return;
    } else if (mover.CanSearch) {
        animation.CrossFade(kIdleAnim);
        mover.SetOn(false);
        mover.Speed = 0;
    }
    // At the other levels the X prompt is never updated here and stays hidden as Start left it.
    if (Difficulty == 1 || Difficulty == 3) OfferStealthKill();
}

void NemesisScript::Listen() {
    const StanceType stance = Facet<ZelvireMotion>(Zelvire).Stance.Current();
    const bool upright = stance != StanceType::Crouching && stance != StanceType::Crawling;
    // Three things must hold together: an upright stance, less than 10 units between them, and the
    // LB button held.
    if (upright && Distance(HerPosition(), GetNode().Position()) < kHearing && Input::Held(Button::LB)) {
        LastKnownPosition().SetPosition(HerPosition());
        UpdateLKP();
    }
}

void NemesisScript::Chase() {
    Listen();
    Mover& mover = *Facet<StudentBody>(Student).Pathfinding;
    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    if (!mover.CanSearch) {
        animation.CrossFade(kWalkAnim);
        mover.SetOn(true);
        mover.Speed = kWalk;
    }
    // Cleared after Listen and before LookForZelvire, because UpdateLKP sets InView whatever the
    // reason for its call. From here on the flag means sight in this frame; a sound alone can't
    // speed her up or let her strike.
    InView = false;
    LookForZelvire();
    mover.Speed = MoveTowards(mover.Speed, InView ? kHurry : kWalk, kSpeedChange * Time::Delta());
    animation[kWalkAnim].Speed = mover.Speed;

    const float apart = Distance(HerPosition(), GetNode().Position());
    if (apart >= kReach) {
        // Still a unit or more from the marker, so she keeps walking. Once nearer, she stops and
        // scans until the timer passes 6 seconds.
        if (Distance(GetNode().Position(), LastKnownPosition().Position()) >= kReach) return;
        animation.CrossFade(kScanAnim);
        mover.Speed = 0;
        ScanTimer += Time::Delta();
        if (ScanTimer <= kScanSeconds) return;
        // Fruitless scans alternate between two goals. The first sends her to kScanFallback; if
        // she finds nothing there either, the marker jumps to Zelvire's actual position, so hiding
        // doesn't shake her off for good.
        const bool at_fallback = SquaredLength(LastKnownPosition().Position() - kScanFallback) < kSamePlace;
        LastKnownPosition().SetPosition(at_fallback ? HerPosition() : kScanFallback);
        UpdateLKP();
    } else if (InView) {
        BeginKill();
    }
}

void NemesisScript::BeginKill() {
    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    animation.CrossFade(kKillAnim);
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kVictimAnim);
    Facet<StudentBody>(Student).Pathfinding->SetOn(false);
    Knife->SetActive(true);
    Attacking = true;
    // Saved before the struggle moves Zelvire, since Kill puts this height back every frame.
    OriginalYPosition = HerPosition().y;
    StudentManagerScript& manager = *Facet<StudentSchool>(Student).StudentManager;
    manager.ZelvireDying = true;
    manager.StopMoving();
    MyAudio->PlayOneShot(ZelvireDeath);
    auto& state = Facet<ZelvireState>(Zelvire);
    state.ZelvireVision = false;
    Facet<ZelvireActions>(Zelvire).Laughing = false;
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    state.FollowHips = true;
    Facet<ZelvireMotion>(Zelvire).EyeShrink = 1;
    Facet<ZelvireMethods>(Zelvire).StopAiming();
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
}

void NemesisScript::OfferStealthKill() {
    PromptScript& prompt = *Facet<StudentBody>(Student).Prompt;
    const Vec3 from_her = GetNode().Position() - HerPosition();
    // The vector runs from Zelvire to the hunter, so it matches the hunter's own facing when
    // Zelvire is at her back. A hunter at the origin facing +z gives an angle of 0 for Zelvire at
    // z = -1, and 180 for Zelvire at z = 1.
    const bool behind = Angle(GetNode().Forward(), from_her) <= kFrontAngle;
    prompt.HideButton[kPromptX] = !behind || !Facet<ZelvireMethods>(Zelvire).Armed();
    // Any drop below a full 1 counts as use; the prompt needn't run empty.
    if (prompt.Fill(kPromptX) >= 1) return;
    Facet<ZelvireHands>(Zelvire).TargetStudent = Student;
    Facet<ZelvireSchool>(Zelvire).AttackManager->Stealth = true;
    Facet<StudentMethods>(Student).AttackReaction();
    Facet<StudentBody>(Student).Pathfinding->SetOn(false);
    prompt.HideButton[kPromptX] = true;
    // Ends Hunt for good, and BeKilled follows in this same Update. Zelvire's Attacking must
    // therefore be true by now, or the hunter would fall at once.
    Dying = true;
}

void NemesisScript::Kill() {
    SpecialEffect();
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    TurnTowards(her, GetNode().Position() - her.Position());
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(GetNode().Position() + GetNode().Forward() * kVictimAhead);
    Facet<ZelvireMotion>(Zelvire).EyeShrink = 1;
    // The target point above lies at the hunter's height, so Zelvire's saved height is restored
    // after the move. On uneven ground she would otherwise drift up or down.
    Vec3 held = her.Position();
    held.y = OriginalYPosition;
    her.SetPosition(held);
    TurnTowards(GetNode(), her.Position() - GetNode().Position());

    const ClipState& clip = (*Facet<StudentBody>(Student).CharacterAnimation)[kKillAnim];
    // The mission is lost only when the whole clip has played. Disabling the component afterwards
    // keeps GameOver from being called again on the next frame.
    if (clip.Time < clip.Length()) return;
    MissionMode->GameOverID = kNemesisKill;
    MissionMode->GameOver();
    MissionMode->Phase = MissionModeScript::kResult;
    SetEnabled(false);
}

// Places her at attack distance in front of Zelvire until the blow ends, then turns her into a
// ragdoll. A later Update finds her no longer alive and disables the component.
void NemesisScript::BeKilled() {
    auto& methods = Facet<StudentMethods>(Student);
    if (!methods.Alive()) {
        SetEnabled(false);
        return;
    }
    const float reach = Facet<ZelvireSchool>(Zelvire).AttackManager->Distance;
    const Node& her = Facet<Behaviour>(Zelvire).GetNode();
    methods.MoveTowardsTarget(her.Position() + her.Forward() * reach);
    // The direction points from Zelvire to her, so she is turned to show her back to the attacker.
    TurnTowards(GetNode(), GetNode().Position() - her.Position());
    // Her day isn't run, so the body falls when her blow has landed.
    if (!Facet<ZelvireActions>(Zelvire).Attacking) {
        Facet<StudentFate>(Student).DeathType = DeathType::Weapon;
        methods.BecomeRagdoll();
    }
}

void NemesisScript::LookForZelvire() {
    if (!Facet<StudentMethods>(Student).CanSeeObject(Facet<Behaviour>(Zelvire).GetNode(),
                                                     Facet<ZelvireMethods>(Zelvire).HeadPosition()))
        return;
    LastKnownPosition().SetPosition(HerPosition());
    InView = true;
    UpdateLKP();
}

// Call it after each move of the marker. It restarts the scan clock and gives a standing hunter
// walking speed, while a speed already built up is kept. The caller sets the marker itself.
void NemesisScript::UpdateLKP() {
    Mover& mover = *Facet<StudentBody>(Student).Pathfinding;
    Facet<StudentBody>(Student).CharacterAnimation->CrossFade(kWalkAnim);
    if (mover.Speed == 0) mover.Speed = kWalk;
    ScanTimer = 0;
    InView = true;
}

void NemesisScript::HideObjects() {
    const auto& body = Facet<StudentBody>(Student);
    HideAll(body.Chopsticks);
    for (const Ref<Node>& thing : {body.OccultBook, body.Cigarette, body.EventBook, body.Scrubber, body.Lighter,
                                   body.Eraser, body.Bento, body.Pen}) {
        if (thing) thing->SetActive(false);
    }
    if (body.SpeechLines) body.SpeechLines->Stop();
}

void NemesisScript::SpecialEffect() {
    if (EffectPhase >= 3) return;
    const ClipState& clip = (*Facet<StudentBody>(Student).CharacterAnimation)[kKillAnim];
    if (clip.Time <= kBurstAt[EffectPhase]) return;
    Instantiate(*BloodEffect, Knife->Position() + Knife->Forward() * kBurstAhead);
    ++EffectPhase;
}

}  // namespace zv
