/*
 * Gives the player her attacks and what they leave behind: bursts of blood, stains by level, a
 * victim's shoes and the bar for a struggle. AddAttacks puts the attack script on her own node and
 * then spreads references to it and to the new templates over her facets and the two student
 * figures. Her rig, her screen and the student manager must therefore be in place before it runs.
 * The bar and the shoes in her hands begin inactive.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/body.h"
#include "content/figures/student_figure.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "player/attacks/attack_manager_script.h"
#include "player/attacks/struggle_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/props/short_lived_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

constexpr float kBurstSeconds = 1.5f;
constexpr float kShoeCullDistance = 25;
constexpr int kHeaviestStain = 5;

// The particles and their timer sit on the same template, so each copy carries its own limit of
// 1.5 seconds.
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
    Facet<ZelvireRig>(zelvire).ShoePair = Facet<Behaviour>(zelvire).GetScene().NewTemplate("ShoePair");
    for (const float x : {-0.05f, 0.05f})
        AddShoe(Facet<ZelvireRig>(zelvire).ShoePair->AddChild("Shoe", {x, -0.045f, 0}));
    // Emptying the list first keeps it to one shoe for each hand: the item hand at index 0, the
    // left hand at index 1. Both shoes start hidden.
    Facet<ZelvireRig>(zelvire).Shoes.Clear();
    for (const Ref<Node>& hand : {Facet<ZelvireRig>(zelvire).ItemParent, Facet<ZelvireRig>(zelvire).LeftItemParent}) {
        Facet<ZelvireRig>(zelvire).Shoes.Add(
            hand->AddChild("HeldShoe", {0, -0.06f, -0.05f}, {90, 0, 0}).SetActive(false));
        AddShoe(*Facet<ZelvireRig>(zelvire).Shoes.Last());
    }
}

StruggleBarScript& AddStruggleBar(const Ui& parent) {
    const Ui bar = parent.Group("StruggleBar", {0, -330});
    bar->SetActive(false);
    auto& struggle = bar->Add<StruggleBarScript>();
    // The glyph runs from -650 to 650.
    const Ui track = bar.Group("Track");
    // Everything on the track is laid out at full size and shrunk together, so the card of 1480
    // shows 1184 wide. Positions given to the glyph must be in the track's units as well.
    track->SetLocalScale(0.8f);
    track.DarkCard({}, {1480, 104});
    // The red half covers -655 to -5 and the teal half 5 to 655, which leaves a gap of 10 in the
    // middle and covers the glyph's run at both ends.
    track.Patch({-330, 4}, {650, 30}, palette::kVermilion);
    track.Patch({330, 4}, {650, 30}, palette::kTeal);
    track.Sprite("Cross", {-690, 4}, {46, 46}, palette::kVermilion);
    track.Sprite("Check", {690, 4}, {50, 50}, palette::kLeaf);
    track.Text("Overpower them! Tap the button shown.", {0, 135}, text::kHud.Sized(42));

    struggle.Spikes = track.Sprite("StruggleSpikes", {}, {200, 200}).GetNode();
    // This entry comes before the four glyphs, so that A, B, X and Y are found at 1 to 4 in the
    // order of the loop below.
    struggle.ButtonPrompts.Add(track.Sprite(""));
    for (const Control button : {Control::A, Control::B, Control::X, Control::Y})
        struggle.ButtonPrompts.Add(track.Glyph(button, {}, 104));
    return struggle;
}

}  // namespace

void AddAttacks(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& zelvire = day.The<ZelvireScript>();
    auto& attack = Facet<Behaviour>(zelvire).GetNode().Add<AttackManagerScript>();
    attack.Zelvire = zelvire;
    attack.BloodEffect = NewBurst(scene, "BloodEffect");
    attack.Stabs = {"stab", "stab_2"};
    // Level 0 has no stain, and the loop fills 1 to 5, so a stain's level is its index in the
    // list.
    attack.BloodTextures.Add(nullptr);
    for (int level = 1; level <= kHeaviestStain; ++level) attack.BloodTextures.Add(StainTexture(kBloodColor, level));
    Facet<ZelvireSchool>(zelvire).AttackManager = attack;
    Facet<ZelvireMotion>(zelvire).AttackPhase = 1;
    AddVictimsShoes(zelvire);

    Facet<ZelvireScreen>(zelvire).StruggleBar = AddStruggleBar(InterfaceOf(scene).Windows);
    Facet<ZelvireScreen>(zelvire).StruggleBar->Zelvire = zelvire;

    // This second burst differs from the first in carrying the sound of the stab. Both student
    // figures share the two templates, so a change to either template reaches them both.
    Node& stab = NewBurst(scene, "StabBloodEffect");
    stab.Add<AudioSource>("stab").At(2, 15).Playing();
    const StudentManagerScript& manager = day.The<StudentManagerScript>();
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun}) {
        Facet<StudentBody>(figure->Get<StudentScript>()).BloodEffect = attack.BloodEffect;
        Facet<StudentBody>(figure->Get<StudentScript>()).StabBloodEffect = stab;
    }
}

}  // namespace zv
