// The parts of her powers that she wears: the glowing eyes of the bone look, the cutting edges of the blade hair and
// the gentleman's hat on the quiet look's curtain of hair.

#include "content/figures/accessories.h"
#include "content/figures/zelvire_figure.h"
#include "content/player/power_models.h"
#include "content/player/protagonist.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "player/powers/hit_boxes.h"
#include "player/powers/jokes.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_eggs.h"

namespace zv {
namespace {

constexpr float kEyeX = 0.047f, kEyeY = 1.459f, kEyeZ = 0.121f;

void SansEyeRight(MeshBuilder& b) {
    b.Paint(Color::Hex(0xA9D3E8)).Glow().Sphere({kEyeX, kEyeY, kEyeZ}, 0.012f, 6);
}
void SansEyeLeft(MeshBuilder& b) {
    b.Paint(Color::Hex(0xA9D3E8)).Glow().Sphere({-kEyeX, kEyeY, kEyeZ}, 0.012f, 6);
}
void TallHat(MeshBuilder& b) {
    b.Append(*power_models::TopHat());
}

Ref<Node> Hidden(const ZelvireFigure& figure, const Accessory& piece) {
    Ref<Node> node = AddAccessory(figure, piece);
    node->SetActive(false);
    return node;
}

/// A cutting edge over one side of the blade hair, off until she spins.
Ref<Collider> AddBladeEdge(Node& hair, std::string_view name, float side) {
    Node& edge = hair.AddChild(name, {side * 0.2f, -0.12f, -0.15f});
    Collider& collider = edge.Add<BoxCollider>(Vec3(0.45f, 0.25f, 0.3f)).AsTrigger();
    collider.SetEnabled(false);
    edge.Add<AudioSource>("power_slash").At(2, 15);
    edge.Add<HairBladeScript>().MyAudio = edge.Get<AudioSource>();
    return collider;
}

}  // namespace

void AddZelvirePowerParts(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    ZelvireEggs& powers = Facet<ZelvireEggs>(zelvire);
    ZelvireEggLooks& looks = Facet<ZelvireEggLooks>(zelvire);
    powers.SansEyes = {Hidden(figure, {"SansEyeR", SansEyeRight}), Hidden(figure, {"SansEyeL", SansEyeLeft})};

    ParticleSettings glow;
    glow.PlayOnEnable = false;
    glow.EmissionRate = 30;
    glow.Area = {0.5f, 1.4f, 0.5f};
    glow.Speed = {0.2f, 0.6f};
    glow.Lifetime = {0.4f, 0.9f};
    glow.Size = {0.03f, 0.07f};
    glow.Growth = 0.2f;
    glow.Blend = FlatBlend::Additive;
    glow.Lit = false;
    glow.StartColor = Color::Hex(0xA9D3E8);
    powers.GlowEffect = figure.Root->AddChild("PowerGlow", {0, 0.9f, 0}).Add<ParticleSystem>(glow);

    Node& hair = *looks.BladeHair;
    powers.BladeHairCollider1 = AddBladeEdge(hair, "BladeEdgeR", 1);
    powers.BladeHairCollider2 = AddBladeEdge(hair, "BladeEdgeL", -1);

    // The quiet look shows the curtain's holder, and with it this hat and its gentleman's remarks.
    const Ref<Node> hat = AddAccessory(figure, {"TallHat", TallHat});
    hat->SetParent(looks.SlenderHair[0]->Parent());
    auto& gentleman = hat->Add<GentlemanScript>();
    gentleman.Zelvire = zelvire;
    gentleman.MyAudio = hat->Add<AudioSource>().At(1, 10);
    gentleman.Clips = {"gentleman_1", "gentleman_2", "gentleman_3", "gentleman_4"};
}

}  // namespace zv
