/*
 * Stages the ending in StartUp and then runs it through the Update methods of three components.
 * Needs checks the scene before anything changes, and StartUp relies on it by using what it finds
 * without further tests. Spheres and chasers get their places from FinalePoint; the spheres are
 * moved again by a timer, while each chaser flies by its own qz_rekt. Chasers and launched
 * projectiles both quit the game on coming within kFinaleReach of her.
 */
#include "modding/editor/finale.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "modding/components/happy_script.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

constexpr Vec3 kBoxLow{-125, 25, -50}, kBoxHigh{125, 100, 200};
constexpr float kDrainedAtmosphere = -90;
constexpr std::string_view kAtmosphereKey = "SchoolAtmosphere";
constexpr int kDiz = 9;
/// Brought out in this order.
constexpr int kChasers[] = {8, 7, 6};

// Shared by Needs and StartUp, so the check and the later use look for the same object.
Node& SphereTemplate(Scene& scene) {
    const Ref<Node> hell = scene.Find("Hell");
    const Ref<Node> sphere = hell ? hell->Find("InvertedSphere") : nullptr;
    if (!sphere) throw Error("The scene has no Hell/InvertedSphere.");
    return *sphere;
}

// Returns the first one found; a second is not treated as an error.
template <class T>
T& Only(Scene& scene, std::string_view what) {
    const Ref<T> found = scene.FindFirst<T>();
    if (!found) throw Error("The scene has no {}.", what);
    return *found;
}

}  // namespace

Vec3 FinalePoint() {
    // Both ends of the box are included.
    const auto along = [](float low, float high) { return Random::Range(low, high); };
    return {along(kBoxLow.x, kBoxHigh.x), along(kBoxLow.y, kBoxHigh.y), along(kBoxLow.z, kBoxHigh.z)};
}

void qz_::Needs(Scene& scene) {
    (void)SphereTemplate(scene);
    ZelvireScript& her = Only<ZelvireScript>(scene, "protagonist");
    if (!Facet<ZelvireSchool>(her).StudentManager) throw Error("She has no student manager.");
    const qz_PoseMod& editor = Only<qz_PoseMod>(scene, "editor");
    // Index 9 needs at least ten slots. Only the size is tested, because StartUp fills slot 9
    // itself, while the chasers' slots must already hold a figure.
    if (editor.SpecialsRefs.Size() <= kDiz) throw Error("The editor has bound no specials.");
    for (const int chaser : kChasers) {
        if (!editor.SpecialsRefs[chaser]) throw Error("The editor found no special {}.", chaser);
    }
    const HappyScript& happy = Only<HappyScript>(scene, "HappyScript");
    if (!happy.Diz || !happy.Diz->Get<AudioSource>()) throw Error("The hidden figure has no tune.");
}

void qz_::StartUp() {
    Scene& scene = GetScene();
    // Has to stay ahead of the first change, or a failed start would leave the scene half altered.
    Needs(scene);
    SetEnabled(true);

    const Node& sphere = SphereTemplate(scene);
    Spheres = Array<Ref<Node>>(kSpheres);
    for (int n = 0; n < kSpheres; ++n) Spheres[n] = Instantiate(sphere, FinalePoint(), kNoRotation);

    zel = scene.FindFirst<ZelvireScript>();
    Environment::Of(scene).Skybox = Facet<ZelvireEggLooks>(zel).SlenderSkybox;

    // The drained atmosphere stays stored, and outlives the scene.
    Prefs::SetFloat(kAtmosphereKey, kDrainedAtmosphere);
    Facet<ZelvireSchool>(zel).StudentManager->SetAtmosphere();
    Facet<ZelvireMethods>(zel).SetSanity(0);

    PoseMod = scene.FindFirst<qz_PoseMod>();
    PoseMod->PoseMenuEnabled = true;
    PoseMod->ZelNoclip = true;
    PoseMod->ZelNoclipStart = false;

    HappyScript& happy = *scene.FindFirst<HappyScript>();
    Node& diz = *happy.Diz;
    // From here on the editor's slot 9 refers to the hidden figure, whatever it held before.
    PoseMod->SpecialsRefs[kDiz] = diz;
    happy.SetEnabled(true);
    AudioSource& tune = *diz.Get<AudioSource>();
    tune.SetEnabled(true);
    diz.SetActive(true);
    // Asked only after the source and its object are on; a tune that is already playing is not
    // begun again.
    if (!tune.IsPlaying()) tune.Play();

    for (const int special : kChasers) {
        Node& chaser = *PoseMod->SpecialsRefs[special];
        // The chaser needs zel at once, since its Update does nothing without it.
        chaser.Add<qz_rekt>().zel = zel;
        chaser.SetPosition(FinalePoint());
    }
}

void qz_::Update() {
    Timer += Time::Delta();
    if (Timer <= kJumpEvery) return;
    // Starts again from zero rather than keeping the excess, so the jumps come slightly more than
    // five seconds apart.
    Timer = 0;
    for (const Ref<Node>& sphere : Spheres) {
        if (sphere) sphere->SetPosition(FinalePoint());
    }
}

// Needs Original_AttackEffect to be set. The copy starts at the chaser's place and rotation, and
// Launch then turns it towards her.
void qz_rekt::Attack() {
    Node& self = GetNode();
    Node& effect = Instantiate(*Original_AttackEffect, self.Position(), self.Rotation());
    AttackEffect = effect;
    effect.Add<qz_AttackEffect>().Launch();
}

void qz_rekt::Update() {
    if (!zel) return;
    Node& self = GetNode();
    const Vec3 target = Facet<Behaviour>(zel).GetNode().Position();
    // The step scales with frame time: at 60 frames a second it is about 0.083 units. MoveTowards
    // stops at the target instead of overshooting.
    self.SetPosition(MoveTowards(self.Position(), target, kSpeed * Time::Delta()));
    // At the target itself there is no direction to look in, so the rotation is kept.
    if (self.Position() != target) self.LookAt(target);
    if (Distance(self.Position(), target) < kFinaleReach) Scenes::Quit();
}

void qz_AttackEffect::Launch() {
    const Ref<ZelvireScript> her = GetScene().FindFirst<ZelvireScript>();
    if (!her) throw Error("There is no one to aim at.");
    // Takes the root of her hierarchy, whereas a chaser follows her own node.
    zel_transform = Facet<Behaviour>(her).GetNode().Root();
    GetNode().LookAt(zel_transform->Position());
    // Set only once a target is found; until then Update neither moves the projectile nor counts
    // its time.
    Ready = true;
    Timer = 0;
}

void qz_AttackEffect::Update() {
    if (!Ready) return;
    Timer += Time::Delta();
    if (Timer > kLifetime) {
        SetEnabled(false);
        GetNode().Destroy();
        // Ends the frame here, so an expired projectile can't move or end the game any more.
        return;
    }
    Node& self = GetNode();
    self.SetPosition(self.Position() + kForward);
    if (zel_transform && Distance(self.Position(), zel_transform->Position()) < kFinaleReach) Scenes::Quit();
}

}  // namespace zv
