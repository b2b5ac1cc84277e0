/*
 * Places the castle's foes and breakable props and wires them to the scripts that drive them.
 * AddCastleFoes makes the shared effect templates first, then hands them to one function each for
 * the zombies, the witch, the candlesticks, the jars and the lord. The level must already hold its
 * world, heroine, camera, HUD and screen, since these functions read them. In return they store
 * the zombie spawner, the lord, his health bar and his glass in the level. The spawner and the
 * lord's script start disabled, so neither acts until something enables it.
 */
#include "content/castle/castle_effects.h"
#include "content/castle/castle_level.h"
#include "content/castle/foe_effects.h"
#include "content/castle/foe_models.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "modes/castle/boss_cues.h"
#include "modes/castle/breakable_scripts.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/fireball_scripts.h"
#include "modes/castle/witch_script.h"
#include "modes/castle/zelmont_script.h"
#include "modes/castle/zombie_script.h"

namespace zv {

using namespace castle;

namespace {

constexpr int kZombieHP = 20;
constexpr float kShambleSpeed = 0.7f, kLurchSpeed = 1.1f;
/// Props stand a little behind the plane, where the whip still reaches them.
constexpr float kPropZ = 0.4f;
constexpr float kCandlesticksX[] = {41, 34, 27, 20};
constexpr float kJarsX[] = {-8, -12.5f, -17, -21.5f};
// Sizes both the thorn mesh and the solid box of the witch's wall, which keeps the two in step.
constexpr float kWitchWallHeight = 5.5f;
constexpr float kLordScale = 1.5f;
constexpr float kBoltSpeed = 3;
constexpr float kLavaGrowth = 0.04f;
// The frame's starting x within its holder, far enough to the right to be off the screen.
constexpr float kBarAwayX = 1450;

/// The clothes of the risen, by the texture a zombie draws at random: dun, moss, ash, wine and dusk.
constexpr uint32_t kRags[] = {0x8C8374, 0x6F7A5A, 0x7C6D86, 0x8A5B4E, 0x5E6B73, 0x9A8F6A, 0x6A5048, 0x7E8A7A,
                              0x5B4F66, 0xA0927C, 0x6D7F6A, 0x84766F, 0x5F5A4E, 0x8F7A5E, 0x6B6E86, 0x7A4E56,
                              0x90A08A, 0x5C6650, 0x866E8E, 0x9C8468, 0x707070, 0x6E5A3E};

/// Fades a teleport's beams in and out over its life; its clip moves them.
class BeamGlow : public Behaviour {
public:
    Array<Ref<Renderer>> Beams;
    float Timer = 0;

    void Update() override {
        Timer += Time::Delta();
        constexpr float kIn = 0.4f, kOut = 2.4f, kGone = 3.4f;
        // Rises over the first 0.4 s, stays full until 2.4 s and is gone at 3.4 s; the clamp
        // covers both the wait and the time after. At 0.2 s it gives 0.5, at 1 s it is clamped to
        // 1, at 2.9 s it is 0.5 again. The tint is then capped at 0.7, so the beams stay
        // see-through at their brightest.
        const float alpha = Timer < kIn ? Timer / kIn : Clamp01((kGone - Timer) / (kGone - kOut));
        for (const Ref<Renderer>& beam : Beams) beam->GetMaterial().Tint.a = std::min(alpha, 0.7f);
    }
};

/// The glass stays in the lord's hand, which a free body would not, until the toss takes it.
class HeldInHand : public Behaviour {
public:
    void Update() override {
        // Undoes each frame whatever the body's motion did to the glass. Without the check for a
        // parent, a tossed glass would be pinned to the world's origin instead of flying.
        if (GetNode().Parent()) GetNode().SetLocalPosition(kZero);
    }
};

// Puts the mesh on a new child instead of on the parent, so a model can be moved or spun without
// its parent's scripts and colliders. Returns the child for further components.
Node& Mesh(Node& parent, std::string_view name, MeshPtr mesh, const Vec3& at = kZero) {
    Node& node = parent.AddChild(name, at);
    node.Add<MeshRenderer>(std::move(mesh));
    return node;
}

Collider& Trigger(Node& node, const Vec3& size, const Vec3& centre) {
    return node.Add<BoxCollider>(size, centre).AsTrigger();
}

// Adds clips of the shared library to one figure under the names its script plays. The result of
// Find is used unchecked, so each clip must exist in the library.
void AliasClips(Animation& animation, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [clip, alias] : names) animation.AddClip(*ClipLibrary::Shared().Find(clip), alias);
}

void AddZombies(CastleLevel& level, const FoeEffects& effects) {
    Node& zombie = level.World.NewTemplate("Zombie");
    const Figure figure = BuildZombieFigure(zombie);
    zombie.Add<AudioSource>();
    auto& walker = zombie.Add<ZelvaniaZombieScript>();
    walker.ZombieEffect = effects.Dust;
    walker.DeathEffect = effects.Burst;
    walker.HitEffect = effects.Spark;
    walker.Character = figure.CharacterAnimation;
    walker.HP = kZombieHP;
    walker.WalkSpeed1 = kShambleSpeed;
    walker.WalkSpeed2 = kLurchSpeed;
    walker.MyRenderer = figure.MyRenderer;
    // The box is 1.7 tall and centred at half that, so it stands on the node's origin at the feet.
    walker.MyCollider = Trigger(zombie, {0.6f, 1.7f, 0.8f}, {0, 0.85f, 0});
    for (const uint32_t rag : kRags) walker.Textures.Add(Texture::Solid(Color::Hex(rag)));
    walker.DeathSound = "castle_zombie_die";
    walker.HitSound = "castle_zombie_hit";
    walker.RisingSound = "castle_zombie_rise";
    walker.SinkingSound = "castle_zombie_sink";

    auto& spawner = level.World.NewNode("ZombieSpawner").Add<ZelvaniaZombieSpawnerScript>();
    // Disabled before its fields are filled, so it can't look for a zombie or a heroine it doesn't
    // have yet.
    spawner.SetEnabled(false);
    spawner.Zombie = zombie;
    spawner.Zelmont = level.Zelmont.GetNode();
    spawner.LeftBoundary = kZombiesLeftX;
    spawner.RightBoundary = kZombiesRightX;
    // Both lists get one entry for each slot, so that one index finds a zombie and its spawn
    // point. Null stands for a slot without a zombie, and the points are placeholders at ground
    // height.
    for (int slot = 0; slot < ZelvaniaZombieSpawnerScript::kSlots; ++slot) {
        spawner.Zombies.Add(nullptr);
        spawner.SpawnPoints.Add({0, kGroundY, 0});
    }
    level.ZombieSpawner = spawner;
}

// Makes two templates and returns the hole; the orb is reached only through the hole's script.
Node& BlackHoleTemplate(Scene& scene, const FoeEffects& effects) {
    Node& orb = scene.NewTemplate("BlackHoleOrb");
    Mesh(orb, "Orb", castle_props::Orb());
    // Wider than the orb's glowing ring, which ends at 0.155, so it touches a little before it
    // seems to.
    orb.Add<SphereCollider>(0.22f).AsTrigger();
    orb.Add<ZelvaniaBlackHoleAttackScript>().BlackExplosion = effects.BlackExplosion;

    Node& hole = AddEffectTemplate(scene, "BlackHole", 4.5f);
    Node& disc = Mesh(hole, "Swirl", castle_props::BlackHole());
    // The spin is on the disc and the growth on the hole, so the two tweens work on separate
    // nodes. One turn takes 1.2 s and repeats, while the growth from 0.2 to 1 ends after 0.6 s.
    disc.Add<Tween>(Tween::Rotation, kZero, Vec3(0, 0, 360), 1.2f, Tween::Loop);
    hole.Add<Tween>(Tween::Scale, Vec3(0.2f), Vec3(1), 0.6f);
    hole.Add<AudioSource>("castle_spell").Playing();
    hole.Add<ZelvaniaBlackHoleScript>().BlackHoleAttack = orb;
    return hole;
}

void AddWitch(CastleLevel& level, const FoeEffects& effects) {
    Node& wall = level.World.NewNode("WitchWall", {kWitchWallX, kGroundY, 0});
    Mesh(wall, "Thorns", castle_props::ThornWall(kWitchWallHeight));
    // Not a trigger, unlike the foes' boxes: this one is solid and bars the way. The centre is
    // half the height because the wall rises from its origin.
    wall.Add<BoxCollider>(Vec3(0.5f, kWitchWallHeight, 3), Vec3(0, kWitchWallHeight / 2, 0));

    Node& node = level.World.NewNode("Witch", kWitchSpot, {0, 90, 0});
    const Figure figure = BuildWitchFigure(node);
    // Must come before the Play below, which asks for one of these aliases.
    AliasClips(*figure.CharacterAnimation, {{"witchStance", "Staff Stance"},
                                            {"witchSpellGround", "Staff Spell Ground"},
                                            {"witchReceiveDamage", "Receive Damage"},
                                            {"witchDie", "Die 2"}});
    figure.CharacterAnimation->Play("Staff Stance");
    Trigger(node, {0.8f, 1.8f, 0.8f}, {0, 0.9f, 0});
    node.Add<AudioSource>();
    auto& witch = node.Add<ZelvaniaWitchScript>();
    witch.Zelmont = level.Zelmont;
    witch.GroundImpact = effects.GroundImpact;
    witch.BlackHole = BlackHoleTemplate(level.World, effects);
    witch.Character = figure.CharacterAnimation;
    witch.HitEffect = effects.Spark;
    witch.Wall = wall;
    witch.DeathScream = "castle_witch_scream";
    witch.HitSound = "castle_witch_hit";
}

void AddCandlesticks(CastleLevel& level, const FoeEffects& effects) {
    // One broken template serves all four candlesticks; a script swaps it in by reference.
    Node& broken = AddEffectTemplate(level.World, "DestroyedCandlestick", 4);
    Mesh(broken, "Base", castle_props::CandlestickBase());
    Node& head = Mesh(broken, "Head", castle_props::CandleHead(), {0, 1.1f, 0});
    // Only the head gets a body, so it can fall while the base stays where it is.
    head.Add<Rigidbody>();
    head.Add<ZelvaniaCandlestickHeadScript>().Fire = effects.Fire;

    for (const float x : kCandlesticksX) {
        Node& stand = level.World.NewNode("Candlestick", {x, kGroundY, kPropZ});
        Mesh(stand, "Model", castle_props::Candlestick());
        // The stand is at z 0.4, so the box is moved back by as much and spans -0.6 to 0.6 around
        // the plane of play. Without that shift it would lie off centre. It covers heights from
        // 0.6 to 1.6, the upper stem and the candle.
        Trigger(stand, {0.5f, 1, 1.2f}, {0, 1.1f, -kPropZ});
        auto& candlestick = stand.Add<ZelvaniaCandlestickScript>();
        candlestick.DestroyedCandlestick = broken;
        candlestick.Break = "castle_candle_break";
    }
}

void AddJars(CastleLevel& level, const FoeEffects& effects) {
    Node& shard = AddEffectTemplate(level.World, "JarShard", 3);
    Mesh(shard, "Shard", castle_props::Shard());
    shard.Add<Rigidbody>();
    shard.Add<ZelvaniaJarShardScript>();

    for (const float x : kJarsX) {
        Node& node = level.World.NewNode("Jar", {x, kUpperY, kPropZ});
        Mesh(node, "Model", castle_props::Jar());
        // Shifted back to the plane like the candlesticks' box. It reaches from just below the
        // jar's foot to a little over its 0.7 rim.
        Trigger(node, {0.7f, 0.9f, 1.2f}, {0, 0.4f, -kPropZ});
        auto& jar = node.Add<ZelvaniaJarScript>();
        jar.Explosion = effects.JarBlast;
        jar.Break = "castle_jar_break";
        jar.Shard = shard;
    }
}

Node& TeleportTemplate(Scene& scene) {
    Node& effect = AddEffectTemplate(scene, "TeleportEffect", 6);
    auto& beams = effect.Add<ZelvaniaTeleportEffectScript>();
    Node& first = Mesh(effect, "FirstBeam", castle_props::Beam());
    // The ring has a parent of its own, and the script gets both, so each can be moved or scaled
    // apart from the other.
    Node& ring_parent = effect.AddChild("SecondBeamParent");
    Node& ring = Mesh(ring_parent, "SecondBeam", castle_props::BeamRing());
    beams.FirstBeam = first.Get<Renderer>();
    beams.SecondBeam = ring.Get<Renderer>();
    beams.SecondBeamParent = ring_parent;
    auto& glow = effect.Add<BeamGlow>();
    for (Node* beam : {&first, &ring}) {
        // BeamGlow fades by the tint's alpha, which an opaque shader would not show.
        beam->Get<Renderer>()->SetShader(Shader::UnlitTransparent);
        beam->Get<Renderer>()->CastShadows = false;
        glow.Beams.Add(beam->Get<Renderer>());
    }
    effect.Add<Animation>().Play("castleTeleportBeams");
    effect.Add<AudioSource>("castle_teleport").Playing();
    return effect;
}

// Builds both of the lord's fireball attacks, since they share the burst effect. The triple one is
// returned and the double one comes back through double_attack, which is set only at the end.
Node& FireballTemplates(Scene& scene, const FoeEffects& effects, Node*& double_attack) {
    Node& triple = scene.NewTemplate("TripleFireball");
    auto& bolts = triple.Add<ZelvaniaTripleFireballScript>();
    bolts.Speed = kBoltSpeed;
    // An empty node takes index 0, so the balls sit at 1, 2 and 3, the same as their rows. Leaving
    // it out would shift them all by one.
    bolts.Fireballs.Add(triple.AddChild("Spark"));
    for (int row = 1; row <= 3; ++row) {
        // The middle of the three is the big one and gets a script of its own. All start at the
        // template's origin; no spacing is set here.
        const bool big = row == 2;
        Node& ball = Mesh(triple, "Fireball", castle_props::Fireball(big ? 0.26f : 0.17f));
        ball.Add<SphereCollider>(big ? 0.26f : 0.18f).AsTrigger();
        if (big) {
            ball.Add<ZelvaniaBigFireballScript>().Explosion = effects.FireballBurst;
        } else {
            ball.Add<ZelvaniaSmallFireballScript>().Explosion = effects.FireballBurst;
        }
        bolts.Fireballs.Add(ball);
    }
    triple.Add<AudioSource>("castle_fireball").Playing();

    Node& lava = scene.NewTemplate("Lavaball");
    Mesh(lava, "Ball", castle_props::Lavaball());
    lava.Add<SphereCollider>(0.32f).AsTrigger();
    // The lavaball reuses the big fireball's script and burst, so a change to that script reaches
    // both attacks.
    lava.Add<ZelvaniaBigFireballScript>().Explosion = effects.FireballBurst;

    Node& twin = scene.NewTemplate("DoubleFireball");
    auto& balls = twin.Add<ZelvaniaDoubleFireballScript>();
    balls.Lavaball = lava;
    balls.LightningEffect = effects.Lightning;
    balls.Speed = kLavaGrowth;
    double_attack = &twin;
    return triple;
}

/// The lord's bar: a vial on the right that slides in from beyond the edge when he wakes.
void AddLordBar(CastleLevel& level, ZelvaniaDraculaScript& lord) {
    const Ui holder = level.Hud.Anchored(Edge::TopRight).Group("BossHealthBar", {-1025 - 120, -220});
    // The holder is 1145 left of the corner and the frame 1450 right of the holder, so the frame's
    // centre starts 305 beyond the screen's edge. With a half width of 60 no part of it shows.
    Sprite& frame = holder.DarkCard({kBarAwayX, 0}, {120, 330});
    // The fill is the frame's own child: the logic slides the fill's parent in.
    Ui(frame).Sprite("Pill", {0, 10}, {40, 230}, palette::kInk);
    // Lies at y -100, the foot of the fill. The blood is 220 tall and pivots at its bottom, so
    // scaling this group in y drains it downwards: at 0.5 its top drops from 120 to 10.
    const Ui fill = Ui(frame).Group("Fill", {0, 10 - 110});
    Sprite& blood = fill.Sprite("Pill", {}, {30, 220}, palette::kVermilion);
    blood.Pivot = pivot::kBottom;
    Ui(frame).Sprite("Heart", {0, -140}, Vec2(40), palette::kVermilion);
    lord.HealthBarParent = frame;
    lord.HealthBar = fill.GetNode();
    level.BossHealthBar = holder.GetNode();
}

void AddLord(CastleLevel& level, const FoeEffects& effects) {
    Node& node = level.World.NewNode("Dracula", kBalconySpot).SetLocalScale(kLordScale);
    // The model faces back along the node's forward, so that the logic's yaw of -90 turns him toward +x.
    const Figure figure = BuildLordFigure(node.AddChild("Model", kZero, {0, 180, 0}));
    node.Add<AudioSource>();
    auto& lord = node.Add<ZelvaniaDraculaScript>();
    lord.SetEnabled(false);
    lord.ZelvaniaCamera = level.Camera;
    lord.Zelmont = level.Zelmont;
    lord.DeathScream = "castle_lord_scream";
    lord.FinalLine = "castle_lord_final";
    Node* twin = nullptr;
    // This call sets twin, so it must run before the next line reads through it.
    lord.TripleFireball = FireballTemplates(level.World, effects, twin);
    lord.DoubleFireball = *twin;
    lord.MainCamera = level.Camera.GetNode();
    lord.TeleportEffect = TeleportTemplate(level.World);
    lord.Explosion = effects.Explosion;
    lord.Character = figure.CharacterAnimation;
    figure.CharacterAnimation->Play(kBossIdleClip);
    lord.RightHand = figure[Bone::ItemParent];
    lord.MyRenderer = figure.MyRenderer;
    lord.Injuries = {"castle_lord_hurt"};

    // Hung on the head bone, so the hit box follows the head through each animation. It's the only
    // collider this function gives the lord.
    Node& head = figure[Bone::Head].AddChild("HeadHitBox");
    head.Add<SphereCollider>(0.45f).AsTrigger();
    auto& hit_box = head.Add<ZelvaniaBossHeadScript>();
    hit_box.Dracula = lord;
    hit_box.HitEffect = effects.Spark;

    Node& end = level.World.NewNode("EndCamera", kBalconySpot + Vec3(0, 0, -12));
    Camera& still = end.Add<Camera>();
    still.Clear = ClearMode::SolidColor;
    still.BackgroundColor = Color::Hex(0x140C20);
    still.Depth = -10;
    // With no layer in its mask the camera draws none of the scene, just the flat background
    // colour.
    still.CullingMask = 0;
    end.Add<AudioListener>().SetEnabled(false);
    lord.EndCamera = end;
    // Over the whole interface: the live bars and the dialogue box are in the picture already.
    lord.Photograph = level.Screen.Overlay.Picture("", {}, {1920, 1080});
    AddLordBar(level, lord);

    Node& glass = Mesh(figure[Bone::ItemParent], "WineGlass", castle_props::WineGlass());
    // Gravity is off so the glass doesn't pull away from the hand between the corrections of
    // HeldInHand.
    glass.Add<Rigidbody>().UseGravity = false;
    glass.Add<AudioSource>("castle_glass_break");
    glass.Add<HeldInHand>();
    Node& shards = AddEffectTemplate(level.World, "GlassShards", 4);
    Mesh(shards, "Shards", castle_props::GlassShards());
    glass.Add<ZelvaniaWineScript>().Shards = shards;
    level.Glass = glass;
    level.Dracula = lord;
}

}  // namespace

// Call once the heroine and the camera are in the level. The effects come first because every step
// takes them; the steps themselves don't depend on each other. The struct holds only references,
// so it may end here while the templates live on in the world.
void AddCastleFoes(CastleLevel& level) {
    const FoeEffects effects = AddFoeEffects(level.World);
    AddZombies(level, effects);
    AddWitch(level, effects);
    AddCandlesticks(level, effects);
    AddJars(level, effects);
    AddLord(level, effects);
}

}  // namespace zv
