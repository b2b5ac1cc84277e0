/*
 * Prepares each student figure for what can happen to it later: falling, being carried or
 * dismembered, sleeping, bleeding and losing its mind. AddBodyTo works on one figure at a time,
 * adds the parts switched off and stores them in the ragdoll script and the student's body facet.
 * AddBodies runs afterwards, when the player and the subtitles exist, and fills in what a single
 * figure cannot supply. It relies on the ragdoll and broken scripts that AddBodyTo left behind,
 * and so does AddBlood.
 */
#include "content/crime/bodies.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/student_figure.h"
#include "content/player/prompt.h"
#include "crime/blood/blood_pool_spawner_script.h"
#include "crime/bodies/broken_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/hanging_chains.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "social/subtitles/speaker.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

constexpr float kLyingBodyRoom = 0.8f;
/// The first bone of each chain of hair, which hangs as the head does.
constexpr Bone kHairChains[] = {Bone::FrontHair1, Bone::BackHair1,     Bone::RightHair1,
                                Bone::LeftHair1,  Bone::RightHairLock, Bone::LeftHairLock};
/// By `BodyPartType`.
constexpr Bone kCutAt[] = {Bone::Head, Bone::Hips, Bone::LeftArm, Bone::RightArm, Bone::LeftUpLeg, Bone::RightUpLeg};

constexpr const char* kMutters[] = {
    "...is it still today...",
    "...the lamp hums all night...",
    "...I had a name... somebody used to say it...",
    "...tell me what to do... I'll be good...",
    "...the stairs only go down...",
    "...everyone is so far away...",
};

// The marks have no speed of their own, so it is the upward gravity that lifts them, with a slight
// drift to one side while they grow and sway.
ParticleSettings SleepMarks() {
    return {.EmissionRate = 1.1f,
            .Speed = 0,
            .Lifetime = 2.4f,
            .Gravity = {0.04f, 0.24f, 0},
            .Sway = 0.06f,
            .MainTexture = Texture::Named("effects/Sleep"),
            .Lit = false,
            .Size = 0.08f,
            .Growth = 2.6f,
            .FadeIn = 0.3f,
            .CullDistance = 20};
}

/// Thick enough that nothing can be made out inside it.
ParticleSettings Veil() {
    // The puff is turned into a steady cloud: looping replaces its single burst, and 42 particles
    // a second living about 1.9 seconds keep roughly 80 in the air. Lowering either number thins
    // the veil.
    ParticleSettings veil = particles::Puff();
    veil.PlayOnEnable = false;
    veil.Loop = true;
    veil.Burst = 0;
    veil.EmissionRate = 42;
    veil.Area = {0.75f, 1.1f, 0.75f};
    veil.Heading = kUp;
    veil.Spread = 50;
    veil.Lifetime = {1.6f, 2.2f};
    veil.StartColor = palette::kInk;
    veil.FadeIn = 0.15f;
    return veil;
}

// One run lasts 1.6 seconds at 70 petals a second, about 112 in total. It does not start with its
// node, so it has to be played.
ParticleSettings RedPetals() {
    return {.PlayOnEnable = false,
            .Loop = false,
            .Duration = 1.6f,
            .EmissionRate = 70,
            .Area = Vec3(0.3f),
            .Spread = 28,
            .Speed = {1.6f, 2.6f},
            .Lifetime = {2, 2.8f},
            .Gravity = {0, -1.8f, 0},
            .Sway = 0.15f,
            .MainTexture = Texture::Named("effects/Petal"),
            .Size = {0.06f, 0.1f},
            .Spin = 200,
            .StartColor = particles::kBlood};
}

void AddBrokenMind(StudentScript& student, const StudentFigure& figure) {
    Node& root = *figure.Root;
    auto& broken = root.Add<BrokenScript>();
    broken.TwintailR = figure[Bone::RightHair1];
    broken.TwintailL = figure[Bone::LeftHair1];
    // The voice is chosen here once, so the student's sex must be set before the body is added.
    const Speaker voice = Facet<StudentIdentity>(student).Male ? Speaker::Boy : Speaker::Girl;
    for (const char* line : kMutters) {
        // Text and speech are added in pairs, so the same index gives the words and the recording
        // of one mutter.
        broken.MutterTexts.Add(line);
        broken.Mutters.Add(Speech(voice, line));
    }
    broken.DoIt = Speech(Speaker::Protagonist, "Do it.", 1.5f);
    broken.KillKillKill = Speech(voice, "...kill...kill...kill...", 3);
    broken.Veil = root.AddChild("Veil", {0, 0.55f, 0}).Add<ParticleSystem>(Veil());
    Facet<StudentBody>(student).Broken = broken;

    Node& fountain = root.AddChild("BloodFountain", kUp);
    Facet<StudentBody>(student).BloodFountain = fountain.Add<ParticleSystem>(RedPetals());
    fountain.Add<AudioSource>("last_breath").At(2, 12);
    // The node stays inactive until the spray is needed. AddBlood later adds the script that acts
    // on this zone, so the node must exist by then.
    Facet<StudentBody>(student).BloodSprayCollider = root.AddChild("BloodSprayCollider", kUp).SetActive(false);
    Facet<StudentBody>(student).BloodSprayCollider->Add<SphereCollider>(1.0f).AsZone();
}

}  // namespace

// The figure must be complete, with its bones, renderer and ragdoll, since references to them are
// copied from it here. The student must also be able to look up clips already. The script,
// obstacle, hanging hair and hip collider are disabled, and the prompt, blood spawner and spray
// are inactive, so a living student moves and is met as usual.
void AddBodyTo(StudentScript& student, const StudentFigure& figure) {
    auto& body = figure.Root->Add<RagdollScript>();
    body.SetEnabled(false);
    Facet<StudentBody>(student).Ragdoll = body;
    body.Student = student;
    body.Character = figure.Character;
    body.CharacterAnimation = figure.CharacterAnimation;
    body.MyRenderer = figure.MyRenderer;
    body.AllRigidbodies = figure.Ragdoll.Bodies;
    body.AllColliders = figure.Ragdoll.Colliders;
    body.Rigidbodies = figure.Ragdoll.LimbBodies;
    body.Limb = figure.Ragdoll.Limbs;
    body.LimbAnchor = figure.Ragdoll.LimbAnchors;
    body.Head = figure[Bone::Head];
    body.PelvisRoot = figure[Bone::PelvisRoot];
    // From the hips it reaches past the head and the feet of a body lying at full length.
    body.Obstacle = figure.Ragdoll.Bodies[kRagdollHips]->GetNode().Add<NavObstacle>(kLyingBodyRoom);
    body.Obstacle->SetEnabled(false);
    auto& hair = figure.Root->Add<HangingChains>();
    // Each chain is given by its first bone alone. The component stays disabled so that it does
    // not pull at the hair of a student who is animated.
    for (const Bone chain : kHairChains) hair.Chains.Add(figure[chain]);
    hair.SetEnabled(false);
    body.Hair = hair;
    body.RightEye = figure[Bone::RightEye];
    body.LeftEye = figure[Bone::LeftEye];
    for (const Bone joint : kCutAt) body.SpawnPoints.Add(figure[joint]);
    body.DumpedAnim = Facet<StudentMethods>(student).ClipFor("carryDisposeB_00");
    body.LiftAnim = Facet<StudentMethods>(student).ClipFor("carryLiftB_00");
    body.IdleAnim = Facet<StudentMethods>(student).ClipFor("carryIdleB_00");
    body.WalkAnim = Facet<StudentMethods>(student).ClipFor("carryWalkB_00");
    body.RunAnim = Facet<StudentMethods>(student).ClipFor("carryRunB_00");

    Node& hips = figure[Bone::Hips];
    // The prompt is a child of the hips, so it stays with the body when it is dragged or thrown
    // down. Its node is made inactive before the prompt is added to it.
    body.Prompt = AddPrompt(hips.AddChild("BodyPrompt").SetActive(false),
                            {.A = "Dismember", .B = "Drag", .Y = "Carry", .Offset = {0, 0.45f, 0}, .Reach = 1.7f});
    body.Prompt->Local = false;
    Facet<StudentBody>(student).HipCollider = hips.AddChild("HipCollider").Add<SphereCollider>(0.15f).AsTrigger();
    Facet<StudentBody>(student).HipCollider->SetEnabled(false);

    // The spawner starts inactive, so no pool grows under a student who is alive. AddBlood fills
    // in its pool, parent, hips and collider.
    Node& spawner = hips.AddChild("BloodSpawner", {0, 0.15f, 0}).SetActive(false);
    body.BloodSpawnerCollider = spawner.Add<SphereCollider>(0.34f).AsZone();
    body.BloodPoolSpawner = spawner.Add<BloodPoolSpawnerScript>();

    body.Zs = body.Head->AddChild("Zs", {0, 0.1f, 0.15f}).SetActive(false);
    body.Zs->Add<ParticleSystem>(SleepMarks());
    ParticleSettings spray = particles::Jet(particles::kBlood, 2.2f, 25);
    // The jet is limited to a single run, and its node is inactive until the spray is wanted.
    spray.Loop = false;
    Facet<StudentBody>(student).BloodSpray =
        figure[Bone::Spine3].AddChild("BloodSpray", {0, 0, 0.1f}, {55, 0, 0}).SetActive(false);
    Facet<StudentBody>(student).BloodSpray->Add<ParticleSystem>(spray);
    AddBrokenMind(student, figure);
}

void AddBodies(SchoolDay& day) {
    Array<Ref<Node>> parts;
    // The templates are made in the order of the enum, so parts[type] fits the spawn point at the
    // same index. Both figures share this one set of six.
    for (int type = 0; type < kBodyPartCount; ++type)
        parts.Add(NewBodyPart(day.GetScene(), static_cast<BodyPartType>(type)));

    const StudentManagerScript& manager = day.The<StudentManagerScript>();
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun}) {
        StudentScript& student = *figure->Get<StudentScript>();
        Facet<StudentBody>(student).Ragdoll->BodyParts = parts;
        Facet<StudentBody>(student).Broken->Zelvire = Facet<Behaviour>(day.The<ZelvireScript>()).GetNode();
        Facet<StudentBody>(student).Broken->Subtitle = day.The<SubtitleScript>().EventSubtitle;
    }
}

}  // namespace zv
