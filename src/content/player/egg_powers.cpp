// The objects of her powers, the summoned fighter with his eight weapons on the roof, and the small jokes about the
// school: the ghost in the photographs, the cheese by the mouse hole and the arm that rises out of the flowerbed.

#include <cmath>

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/figure.h"
#include "content/figures/garment.h"
#include "content/player/power_models.h"
#include "content/player/prompt.h"
#include "content/ui/styles.h"
#include "crime/blood/blood_effects.h"
#include "crime/traps/matchbox_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "player/camera/zoom_script.h"
#include "player/phone/shutter_script.h"
#include "player/powers/flight_script.h"
#include "player/powers/hit_boxes.h"
#include "player/powers/jokes.h"
#include "player/powers/stand_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/props/short_lived_script.h"

namespace zv {
namespace {

using namespace power_models;
// Cull distance given to each model made through Shown, and to the blasters' beam, which sets its
// renderer up by itself.
constexpr float kSeenWithin = 60;
/// Where the five blasters hang about her, in her own axes, and how large each is.
constexpr struct {
    // Offset of the hover node from the blaster's root.
    Vec3 At;
    // Uniform scale of the hover node, so it sizes the skull and also the beam and its trigger
    // box, which hang beneath it.
    float Size;
} kBlasters[] = {{{-1.8f, 1.7f, 0.2f}, 0.7f},
                 {{1.8f, 1.7f, 0.2f}, 0.7f},
                 {{0, 3, -0.6f}, 0.9f},
                 {{-2.8f, 2.4f, -0.8f}, 0.6f},
                 {{2.8f, 2.4f, -0.8f}, 0.6f}};
/// They all aim at one point ahead of her, at a student's chest.
constexpr Vec3 kBlastersAim{0, 1, 6.5f};
/// The fighter's weapons lie along the roof, a stride apart.
constexpr Vec3 kFirstWeapon{-7, 12.03f, 22};
// Distance along x between neighbouring weapons: the first lies at x = -7, the second at -5, and
// an eighth at 7.
constexpr float kWeaponStep = 2;

// Hangs a mesh on a new child of the parent and returns that child, not the parent, so that
// callers can nest further parts under it or add colliders and scripts to it.
Node& Shown(Node& parent, std::string_view name, MeshPtr mesh, const Vec3& at = kZero, const Vec3& euler = kZero) {
    Node& node = parent.AddChild(name, at, euler);
    node.Add<MeshRenderer>(std::move(mesh)).CullDistance = kSeenWithin;
    return node;
}

// Turns any particle preset into a single puff. With the emission rate at zero and looping off,
// the whole effect is the given burst count. The settings are taken by value, so the caller's own
// copy keeps its values.
ParticleSettings OneBurst(ParticleSettings settings, int count) {
    settings.Loop = false;
    settings.Duration = 0.1f;
    settings.Burst = count;
    settings.EmissionRate = 0;
    return settings;
}

// Builds a template for a particle effect that clears itself away. The seconds should outlast the
// particles, or the effect is cut off while they still show.
Node& Effect(Scene& scene, std::string_view name, const ParticleSettings& settings, float seconds = 1.5f) {
    Node& node = scene.NewTemplate(name);
    node.Add<ParticleSystem>(settings);
    node.Add<ShortLivedScript>().Seconds = seconds;
    return node;
}

// A round flash of 24 glowing sparks. Speed and size are upper limits, and the lower ones are half
// of them: Flash(color, 6, 0.35f) gives speeds from 3 to 6 and sizes from 0.175 to 0.35. It is
// additive and unlit, so it looks equally bright in a dark room.
ParticleSettings Flash(const Color& color, float speed, float size) {
    ParticleSettings flash = particles::Sparks();
    flash.StartColor = color;
    flash.Speed = {speed * 0.5f, speed};
    flash.Spread = 180;
    flash.Size = {size * 0.5f, size};
    flash.Blend = FlatBlend::Additive;
    flash.Lit = false;
    return OneBurst(flash, 24);
}

// A template that pairs a splash of blood with a voice. The audio source gets no clip here; the
// clips go to the script as a list.
Node& Scream(Scene& scene, std::string_view name, std::vector<AudioClip> screams) {
    Node& burst = scene.NewTemplate(name);
    burst.Add<ParticleSystem>(particles::Splash(particles::kBlood));
    burst.Add<AudioSource>().At(5, 10);
    burst.Add<BloodyScreamScript>().Screams = std::move(screams);
    return burst;
}

// The two scream templates, built once in AddEggPowers and shared by the tornado and the hair
// blades. Both members are references, so neither can be left out.
struct Screams {
    Node& Female;
    Node& Male;
};

// Builds one blaster from its row in kBlasters. The root carries the script and the animation, and
// the hover node beneath it holds the place, size and aim. The skull and the beam are siblings
// under the hover node, so moving the skull does not drag the beam along. Names count from one:
// index 0 makes Blaster1.
Node& Blaster(Scene& scene, int index) {
    Node& root = scene.NewTemplate(fmt::format("Blaster{}", index + 1));
    auto& blaster = root.Add<BlasterScript>();
    Node& hover = root.AddChild("BlasterHover", kBlasters[index].At);
    hover.SetLocalScale(kBlasters[index].Size);
    // The aim is worked out once, here, from the offset just given to the hover node, so a change
    // to that offset must come before this line.
    hover.LookAt(kBlastersAim);
    blaster.Skull = Shown(hover, "BlasterSkull", BlasterSkull());
    // The jaw and the eyes are children of the skull and follow its every move.
    Shown(*blaster.Skull, "BlasterJaw", BlasterJaw(), {0, -0.04f, 0});
    blaster.Eyes = Shown(*blaster.Skull, "BlasterEyes", BlasterEyes()).Get<MeshRenderer>();
    // The beam runs along its own x, which points ahead of the skull.
    Node& beam = hover.AddChild("BlasterBeam", {0, -0.05f, 0.35f}, {0, -90, 0});
    beam.Add<MeshRenderer>(Beam()).CullDistance = kSeenWithin;
    // The box is one unit long and centred at x = 0.5, so it spans 0 to 1 and begins at the beam's
    // own origin. Stretching the node along x therefore lengthens the beam away from the skull and
    // leaves its near end in place.
    beam.Add<BoxCollider>(Vec3(1, 0.8f, 0.8f), Vec3(0.5f, 0, 0)).AsTrigger();
    beam.Add<GasterBeamScript>();
    blaster.Beam = beam;
    blaster.MyAnimation = root.Add<Animation>("Blast");
    return root;
}

// Registers the five blasters and the bone spike with their sounds.
void AddBonePowers(Scene& scene, ZelvireScript& z) {
    for (int i = 0; i < static_cast<int>(std::size(kBlasters)); ++i) {
        // Slot 0 stays empty so that the slots match the names: Blaster1 is in slot 1 and Blaster5
        // in slot 5. Code that walks the set has to start at 1.
        if (i == 0) Facet<ZelvireEggs>(z).BlasterSet.Add(nullptr);
        Facet<ZelvireEggs>(z).BlasterSet.Add(Blaster(scene, i));
    }
    Facet<ZelvireEggs>(z).BlasterClip = "power_blaster";
    Facet<ZelvireEggs>(z).Slam = "body_slam";

    Node& bone = scene.NewTemplate("Bone");
    Shown(bone, "BoneSpike", BoneSpike());
    // The box is 1.8 high with its centre at 0.9, so it reaches from the node's origin upwards;
    // place the bone with its origin at ground level.
    bone.Add<BoxCollider>(Vec3(0.2f, 1.8f, 0.2f), Vec3(0, 0.9f, 0)).AsTrigger();
    auto& script = bone.Add<BoneScript>();
    script.MyAudio = bone.Add<AudioSource>("power_bone").Playing().At(2, 15);
    Facet<ZelvireEggs>(z).Bone = bone;
}

// Both punches are the same template with different numbers. The falcon flag picks the flare and
// the wider trigger, and is handed on to the script. The sphere sits 0.4 ahead of the origin, so
// the falcon punch covers z from -0.5 to 1.3 and the other from -0.3 to 1.1.
Node& PunchBurst(Scene& scene, std::string_view name, bool falcon, Node& explosion) {
    Node& burst = scene.NewTemplate(name);
    Shown(burst, "PunchFlare", PunchFlare(falcon), {0, 0, 0.1f});
    auto& punch = burst.Add<FalconPunchScript>();
    punch.MyCollider = burst.Add<SphereCollider>(falcon ? 0.9f : 0.7f, Vec3(0, 0, 0.4f)).AsTrigger();
    punch.FalconExplosion = explosion;
    punch.Falcon = falcon;
    // Its collider is off after half a second; the burst itself is gone soon after, so punches leave nothing behind.
    burst.Add<ShortLivedScript>().Seconds = 1.5f;
    return burst;
}

// Makes both punches and the wind-up embers. The explosion is returned because the fighter's
// finishing blow in AddStand uses the same template.
Node& AddPunches(Scene& scene, ZelvireScript& z) {
    Node& explosion = Effect(scene, "FalconExplosion", Flash(Color::Hex(0xFF7A2E), 6, 0.35f));
    Facet<ZelvireEggs>(z).FalconPunch = PunchBurst(scene, "FalconPunch", true, explosion);
    Facet<ZelvireEggs>(z).OnePunch = PunchBurst(scene, "OnePunch", false, explosion);
    Node& wind_up = scene.NewTemplate("FalconWindUp");
    ParticleSettings embers = particles::Fire();
    embers.Size = {0.04f, 0.1f};
    embers.Area = Vec3(0.12f);
    wind_up.Add<ParticleSystem>(embers);
    wind_up.Add<ShortLivedScript>().Seconds = 1.1f;
    Facet<ZelvireEggs>(z).FalconWindUp = wind_up;
    Facet<ZelvireEggs>(z).FalconPunchVoice = "power_falcon_voice";
    Facet<ZelvireEggs>(z).OnePunchVoice = "power_punch_voice";
    return explosion;
}

void AddFrost(Scene& scene, ZelvireScript& z) {
    Node& ice = scene.NewTemplate("CirnoIceAttack");
    ice.SetLayer(kIceLayer);
    Shown(ice, "IceShard", IceShard());
    // A solid collider, unlike the fireball's trigger, and so paired with a rigidbody. Gravity is
    // off so that the shard does not drop on its way.
    ice.Add<SphereCollider>(0.12f);
    ice.Add<Rigidbody>().UseGravity = false;
    ice.Add<FlightScript>().Speed = 14;
    ice.Add<CirnoIceAttackScript>().IceExplosion =
        Effect(scene, "IceExplosion", Flash(Color::Hex(0xCFEFF7), 3, 0.12f), 1);
    Facet<ZelvireEggs>(z).CirnoIceAttack = ice;
    Facet<ZelvireEggs>(z).CirnoIceClip = "power_ice";
}

void AddWind(Scene& scene, ZelvireScript& z, const Screams& screams) {
    Node& tornado = scene.NewTemplate("TornadoAttack");
    Shown(tornado, "TornadoFunnel", Tornado());
    auto& wind = tornado.Add<TornadoScript>();
    wind.MyCollider = tornado.Add<CylinderCollider>(0.9f, 2.4f, Vec3(0, 1.2f, 0)).AsTrigger();
    // The funnel starts harmless: its trigger touches nobody until it is enabled through
    // MyCollider.
    wind.MyCollider->SetEnabled(false);
    wind.FemaleBloodyScream = screams.Female;
    wind.MaleBloodyScream = screams.Male;
    ParticleSettings dust = particles::Dust();
    dust.Area = {1.2f, 0.2f, 1.2f};
    tornado.Add<ParticleSystem>(dust);
    tornado.Add<AudioSource>("power_wind").Playing().At(2, 12);
    Facet<ZelvireEggs>(z).TornadoAttack = tornado;
}

// Creates nothing. The two hair colliders must already be set on her, each with a HairBladeScript
// on its own node, because both are followed without a check; run this after her hair blades have
// been built.
void AddBlades(ZelvireScript& z, const Screams& screams) {
    for (const Ref<Collider>& edge :
         {Facet<ZelvireEggs>(z).BladeHairCollider1, Facet<ZelvireEggs>(z).BladeHairCollider2}) {
        HairBladeScript& blade = *edge->GetNode().Get<HairBladeScript>();
        blade.FemaleBloodyScream = screams.Female;
        blade.MaleBloodyScream = screams.Male;
    }
}

void AddFireballs(Scene& scene, ZelvireScript& z) {
    Node& ball = scene.NewTemplate("Fireball");
    Shown(ball, "FireballFlame", Fireball());
    ball.Add<SphereCollider>(0.2f).AsTrigger();
    // The fireball acts through the matchbox's own trigger script, with a flag that tells it apart
    // from a match.
    ball.Add<MatchTriggerScript>().Fireball = true;
    auto& flight = ball.Add<FlightScript>();
    flight.Speed = 12;
    // At speed 12 this gives a ball a range of about 18 metres.
    flight.Lifetime = 1.5f;
    Facet<ZelvireEggs>(z).Fireball = ball;
}

/// The fighter's suit: a tall collar and sash over a long coat, in gold and deep teal.
TexturePtr FighterSuit() {
    const Dyes dyes{.Top = {0x1F4F5A, Pattern::FrontPanel, 0xE7B13F},
                    .Sleeve = {0x1F4F5A, Pattern::SideStripe, 0xE7B13F},
                    .Bottom = {0x23263A, Pattern::SideStripe, 0xE7B13F},
                    .Collar = 0xE7B13F,
                    .Tie = 0xD9482B,
                    .Trim = 0xE7B13F,
                    .Cuff = 0xE7B13F,
                    .Leggings = 0x23263A,
                    .Shoes = 0xE7B13F};
    return PaintedTexture("FighterSuit", &dyes, 2);
}

// Lays out as many weapons as StandScript needs, all reporting to the one stand. The count comes
// from the script's constant, as does the number of hands in AddStand, so the two stay in step.
void AddStandWeapons(SchoolDay& day, StandScript& stand) {
    for (int i = 0; i < StandScript::kWeaponsNeeded; ++i) {
        // Every second weapon is set 1.5 further along z, which makes a zigzag: i = 3 lies at x =
        // -1, z = 23.5.
        const Vec3 at = kFirstWeapon + Vec3(i * kWeaponStep, 0, (i % 2) * 1.5f);
        Node& weapon = day.GetScene().NewNode(fmt::format("StandWeapon{}", i + 1));
        // Pitched flat, and turned 40 degrees more than the one before, so that they look
        // scattered.
        weapon.SetPosition(at).SetEulerAngles({-90 + 0.0f, i * 40.0f, 0});
        Shown(weapon, "StandWeaponModel", StandWeapon(i));
        Collider& sight = weapon.Add<BoxCollider>(Vec3(0.25f, 0.25f, 0.7f), Vec3(0, 0, 0.2f)).AsTrigger();
        auto& script = weapon.Add<StandWeaponScript>();
        script.Prompt = AddPrompt(weapon, {.A = "Take", .Offset = {0, 0.5f, 0}, .Reach = 1.6f, .Sight = sight});
        script.Stand = stand;
        script.RotationSpeed = 90;
    }
}

// Builds the fighter under her node, so he goes where she goes. The script and its audio sit on
// the holder and not on the model, so hiding the model does not switch them off.
void AddStand(SchoolDay& day, ZelvireScript& z, Node& explosion) {
    Scene& scene = day.GetScene();
    Node& holder = Facet<Behaviour>(z).GetNode().AddChild("StandHolder");
    auto& stand = holder.Add<StandScript>();
    stand.Zelvire = z;
    Node& model = holder.AddChild("StandModel", {0, 0, -0.5f});
    const Figure figure = BuildFigure(model, {.Wearer = Wearer::Boy,
                                              .Outfit = Outfit::Costume,
                                              .Hair = &BoysHairdos()[7],
                                              .HairColor = Color::Hex(0xE7B13F),
                                              .EyeColor = Color::Hex(0x2F7F86),
                                              .Face = FaceType::Sharp,
                                              .SkinTone = 2});
    // The slots must be asked for with the same outfit and wearer as the figure above, or the suit
    // would be painted onto the wrong material.
    const BodySlots slots = SlotsOf(Outfit::Costume, Wearer::Boy);
    figure.MyRenderer->GetMaterial(slots.Clothes).MainTexture = FighterSuit();
    // Only the character is enlarged. The hit boxes, hands and effects hang from the model and
    // keep their distances unscaled.
    figure.Character->SetLocalScale(1.25f);
    // He is hidden until summoned, and the parts added to the model below are hidden with him.
    model.SetActive(false);
    stand.Stand = model;
    stand.StandAnimation = figure.CharacterAnimation;
    stand.MyAudio = holder.Add<AudioSource>("power_finisher").At(2, 20);
    stand.SummonSFX = "power_stand_arrives";

    Node& rush = model.AddChild("StandPunch", {0, 1.1f, 1.1f});
    stand.StandPunch = rush.Add<StandPunchScript>();
    // Reaches from 0.2 to 2 in front of the model, centred at chest height.
    stand.StandPunch->MyCollider = rush.Add<BoxCollider>(Vec3(1.2f, 1.4f, 1.8f)).AsTrigger();
    Node& blow = model.AddChild("StandFinisher", {0, 1.2f, 1.3f});
    // The finisher borrows the punch script but stays part of the model, where her own punches are
    // short-lived bursts. IgnoreTime is set here alone.
    auto& finisher = blow.Add<FalconPunchScript>();
    finisher.MyCollider = blow.Add<SphereCollider>(1.1f).AsTrigger();
    finisher.IgnoreTime = true;
    finisher.FalconExplosion = explosion;
    stand.FalconPunch = finisher;

    stand.SummonTransform = model.AddChild("SummonPoint", {0, 1.1f, 0});
    ParticleSettings sparkle = particles::Sparkles();
    sparkle.StartColor = Color::Hex(0xE7B13F);
    stand.SummonEffect = Effect(scene, "SummonEffect", OneBurst(sparkle, 6), 1);
    // Not a camera: a halo of gold about him that shows he is there from the summoning on.
    Node& aura = model.AddChild("StandCamera", {0, 1, 0});
    ParticleSettings halo = particles::Sparkles();
    halo.Area = {1, 2, 0.6f};
    halo.EmissionRate = 40;
    halo.Size = {0.05f, 0.12f};
    halo.Blend = FlatBlend::Additive;
    halo.Lit = false;
    halo.StartColor = Color::Hex(0xE7B13F);
    aura.Add<ParticleSystem>(halo);
    // The halo has a switch of its own, so showing the model is not enough to light it.
    aura.SetActive(false);
    stand.StandCamera = aura;

    // Slot 0 is empty, as in the blaster set: StandHand1 is in slot 1.
    stand.Hands.Add(nullptr);
    for (int i = 0; i < StandScript::kWeaponsNeeded; ++i) {
        // Spreads the hands in an arch behind him, 22 degrees apart and centred on 3.5, the middle
        // of eight. The first is at -77 degrees, low at the side (x about -0.88, y about 1.68);
        // the fourth is at -11 degrees, near the top (x about -0.17, y about 2.14).
        const float angle = (i - 3.5f) * 22;
        stand.Hands.Add(model.AddChild(
            fmt::format("StandHand{}", i + 1),
            {std::sin(glm::radians(angle)) * 0.9f, 1.55f + std::cos(glm::radians(angle)) * 0.6f, -0.35f}));
    }
    // Put off because it reads her main camera, which has to be in place first. The captured
    // references name components in the scene and not locals, so they still hold after this
    // function returns.
    day.Later([&stand, &z] { stand.MotionBlur = Facet<ZelvireScreen>(z).MainCamera->GetNode().Get<MotionBlur>(); });
    Facet<ZelvireEggs>(z).Stand = stand;
    AddStandWeapons(day, stand);
}

// The alpha of 0.45 shows only together with the transparent shader set in AddGhost.
constexpr Color kGhostTint = Color::Hex(0xCFE3EE, 0.45f);

void AddGhost(SchoolDay& day) {
    Node& root = day.GetScene().NewNode("Ghost-chan");
    root.PlaceAt(day.World.Place("ForecourtSeat"));
    // The offset counts from the seat, so it has to follow PlaceAt.
    root.Translate({0, 0, 3});
    const Figure figure = BuildFigure(root, {.Wearer = Wearer::Girl,
                                             .Hair = &GirlsHairdos()[4],
                                             .HairColor = Color::Hex(0x23263A),
                                             .Face = FaceType::Round});
    // Pale and see-through, with nothing on the ground under her.
    for (Renderer* part : root.GetAllInChildren<Renderer>(Search::All)) {
        // A renderer can have several materials, and one left opaque would show as a solid patch
        // on her.
        for (int slot = 0; slot < part->Materials.Size(); ++slot) {
            part->Materials[slot].Shader = Shader::Transparent;
            part->Materials[slot].Tint = kGhostTint;
        }
    }
    figure.Character->Get<ContactShadow>()->SetEnabled(false);
    auto& ghost = root.Add<GhostScript>();
    ghost.Neck = figure[Bone::Neck];
    ghost.MyAnimation = figure.CharacterAnimation;
    // She stands until her own script hides her in the second frame, so that the editor's start finds her by name.
    day.Later([&day, &ghost] {
        // The phone's camera and the student manager are looked up late, so this function does not
        // depend on their being added before it.
        ghost.SmartphoneCamera = day.The<ShutterScript>().SmartphoneCamera->GetNode();
        day.The<StudentManagerScript>().GhostChan = ghost;
    });
}

// The joke's script and prompt sit on the mouse hole, while the cheese is only a model with the
// box that the prompt uses for its sight.
void AddCheese(SchoolDay& day) {
    Node& spot = day.GetScene().NewNode("MouseHole");
    spot.PlaceAt(day.World.Place("LobbySeat"));
    // On the skirting behind the bench, beyond its end.
    spot.Translate({2.5f, 0, -0.42f});
    Shown(spot, "MouseHoleArch", MouseHole(), {0, 0, 0.01f});
    Node& cheese = Shown(spot, "CheeseWedge", Cheese(), {0, 0, 0.25f}, {0, 30, 0});
    auto& joke = spot.Add<CheeseScript>();
    joke.GlowingEye = Shown(spot, "GlowingEye", GlowingEye(), {0, 0.05f, 0.02f});
    // The eye stays dark until the script shows it.
    joke.GlowingEye->SetActive(false);
    Collider& sight = cheese.Add<BoxCollider>(Vec3(0.3f, 0.2f, 0.3f), Vec3(0, 0.1f, 0)).AsTrigger();
    joke.Prompt = AddPrompt(spot, {.A = "Examine", .Offset = {0, 0.5f, 0.3f}, .Reach = 1.8f, .Sight = sight});
    // Made empty here; the script holds the label and can fill it in.
    joke.Subtitle = InterfaceOf(day.GetScene()).Windows.Text("", {0, -380}, text::kSubtitle.Colored(palette::kGold));
}

void AddCreepyArm(SchoolDay& day) {
    Node& arm = day.GetScene().NewNode("CreepyArm");
    arm.PlaceAt(day.World.Place("BackLawnSeat"));
    // On the lawn behind the bench, not on the path in front of it.
    arm.Translate({0.5f, 0, -4});
    Shown(arm, "CreepyArmMound", Mound());
    // The arm starts 0.85 below the mound, buried in the lawn. The script is on the sleeve alone,
    // so the mound stays still while the arm moves.
    Node& rising = Shown(arm, "CreepyArmSleeve", CreepyArm(), {0, -0.85f, 0});
    rising.Add<CreepyArmScript>();
}

}  // namespace

// Adds everything in this file to the day. The order matters in two places: the screams come
// before the wind and the blades that use them, and AddPunches comes before AddStand, which needs
// its explosion. She must already be in the day, with her hair blades.
void AddEggPowers(SchoolDay& day) {
    Scene& scene = day.GetScene();
    ZelvireScript& z = day.The<ZelvireScript>();
    const Screams screams{Scream(scene, "FemaleBloodyScream", {"scream_girl", "scream_girl_2"}),
                          Scream(scene, "MaleBloodyScream", {"scream_boy", "scream_boy_2"})};
    AddBonePowers(scene, z);
    Node& explosion = AddPunches(scene, z);
    AddFrost(scene, z);
    AddWind(scene, z, screams);
    AddBlades(z, screams);
    AddFireballs(scene, z);
    AddStand(day, z, explosion);
    // The hat is whichever node carries the GentlemanScript, so that script and the ZoomScript
    // both have to exist by now.
    day.The<ZoomScript>().TallHat = day.The<GentlemanScript>().GetNode();
    AddGhost(day);
    AddCheese(day);
    AddCreepyArm(day);
}

}  // namespace zv
