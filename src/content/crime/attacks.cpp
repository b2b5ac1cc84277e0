#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/body.h"
#include "content/figures/student_figure.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "player/attacks/attack_manager_script.h"
#include "player/attacks/struggle_bar_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/short_lived_script.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr float kBurstSeconds = 1.5f;
constexpr float kShoeCullDistance = 25;
constexpr int kHeaviestStain = 5;

Node& NewBurst(Scene& scene, std::string_view name) {
    Node& burst = scene.NewTemplate(name);
    burst.Add<ParticleSystem>(particles::Splash(particles::kBlood));
    burst.Add<ShortLivedScript>().Seconds = kBurstSeconds;
    return burst;
}

void AddShoe(Node& node) {
    AddWornMesh(node, ShoeMesh(Footwear::Indoor), kShoeCullDistance);
}

/// Those that she holds after a push, and the pair that she leaves at the edge.
void AddVictimsShoes(ZelvireScript& zelvire) {
    zelvire.ShoePair = zelvire.GetScene().NewTemplate("ShoePair");
    for (const float x : {-0.05f, 0.05f}) AddShoe(zelvire.ShoePair->AddChild("Shoe", {x, -0.045f, 0}));
    zelvire.Shoes.Clear();
    for (const Ref<Node>& hand : {zelvire.ItemParent, zelvire.LeftItemParent}) {
        zelvire.Shoes.Add(hand->AddChild("HeldShoe", {0, -0.06f, -0.05f}, {90, 0, 0}).SetActive(false));
        AddShoe(*zelvire.Shoes.Last());
    }
}

StruggleBarScript& AddStruggleBar(const Ui& parent) {
    const Ui bar = parent.Group("StruggleBar", {0, -330});
    bar->SetActive(false);
    auto& struggle = bar->Add<StruggleBarScript>();
    // The glyph runs from -650 to 650.
    const Ui track = bar.Group("Track");
    track->SetLocalScale(0.8f);
    track.DarkCard({}, {1480, 104});
    track.Patch({-330, 4}, {650, 30}, palette::kVermilion);
    track.Patch({330, 4}, {650, 30}, palette::kTeal);
    track.Sprite("Cross", {-690, 4}, {46, 46}, palette::kVermilion);
    track.Sprite("Check", {690, 4}, {50, 50}, palette::kLeaf);
    track.Text("Overpower them! Tap the button shown.", {0, 135}, text::kHud.Sized(42));

    struggle.Spikes = track.Sprite("StruggleSpikes", {}, {200, 200}).GetNode();
    struggle.ButtonPrompts.Add(track.Sprite(""));
    for (const Control button : {Control::A, Control::B, Control::X, Control::Y})
        struggle.ButtonPrompts.Add(track.Glyph(button, {}, 104));
    return struggle;
}

}  // namespace

void AddAttacks(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& zelvire = day.The<ZelvireScript>();
    auto& attack = zelvire.GetNode().Add<AttackManagerScript>();
    attack.Zelvire = zelvire;
    attack.BloodEffect = NewBurst(scene, "BloodEffect");
    attack.Stabs = {"stab", "stab_2"};
    attack.BloodTextures.Add(nullptr);
    for (int level = 1; level <= kHeaviestStain; ++level) attack.BloodTextures.Add(StainTexture(kBloodColor, level));
    zelvire.AttackManager = attack;
    zelvire.AttackPhase = 1;
    AddVictimsShoes(zelvire);

    zelvire.StruggleBar = AddStruggleBar(InterfaceOf(scene).Windows);
    zelvire.StruggleBar->Zelvire = zelvire;

    Node& stab = NewBurst(scene, "StabBloodEffect");
    stab.Add<AudioSource>("stab").At(2, 15).Playing();
    const StudentManagerScript& manager = day.The<StudentManagerScript>();
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun}) {
        figure->Get<StudentScript>()->BloodEffect = attack.BloodEffect;
        figure->Get<StudentScript>()->StabBloodEffect = stab;
    }
}

}  // namespace zv
