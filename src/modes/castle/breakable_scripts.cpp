/*
 * Runs the castle's breakable things. Candlesticks and jars break when something on the whip layer
 * enters their trigger, leaving a broken copy or an explosion with shards; the candlestick head,
 * the shards and the wine glass then fall until a height limit, where they are destroyed. The head
 * leaves fire behind and the glass leaves its own shards.
 */
#include "modes/castle/breakable_scripts.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "modes/castle/foe_helpers.h"
#include "school/audio/audio_clip_player.h"

namespace zv {
namespace {

constexpr float kHeadPush = 100;
constexpr float kHeadLandedY = 0.23f;
constexpr Vec3 kJarBlast{0, 0.5f, 0};
constexpr int kShards = 10;
constexpr float kShardSpread = 0.5f;
constexpr float kShardSpin = 360;
constexpr float kShardPush = 100;
/// The upper floor, where the jars and the glass stand.
constexpr float kUpperFloorY = 6.5f;
constexpr float kGlassSpin = 360;
constexpr Vec3 kShardsTilt{-90, 0, 0};

}  // namespace

void ZelvaniaCandlestickScript::OnTriggerEnter(Collider& other) {
    // Destroyed lets the first hit alone count: a second collider arriving before the node is gone
    // would otherwise drop another broken copy.
    if (Destroyed || !IsOnWhipLayer(other)) return;
    Node& node = GetNode();
    Instantiate(*DestroyedCandlestick, node.Position()).SetLocalScale(node.LocalScale());
    Destroyed = true;
    AudioClipPlayer::Play2D(Break, node.Position());
    node.Destroy();
}

void ZelvaniaCandlestickHeadScript::Start() {
    Rigidbody& body = *GetNode().Get<Rigidbody>();
    body.AddForce(GetNode().Up() * kHeadPush);
    body.AddForce(GetNode().Right() * kHeadPush);
    Value = Random::Range(-1.0f, 1.0f);
}

void ZelvaniaCandlestickHeadScript::Update() {
    Rotation += Vec3(Value);
    GetNode().SetLocalEulerAngles(Rotation);
    // The height is measured from the parent, while the fire is placed at the world position. At
    // 0.3 the head is still falling; at 0.2 it has landed.
    if (GetNode().LocalPosition().y >= kHeadLandedY) return;
    SpawnAt(*Fire, GetNode().Position());
    GetNode().Destroy();
}

void ZelvaniaJarScript::OnTriggerEnter(Collider& other) {
    if (Destroyed || !IsOnWhipLayer(other)) return;
    const Vec3 at = GetNode().Position();
    SpawnAt(*Explosion, at + kJarBlast);
    Destroyed = true;
    AudioClipPlayer::Play2D(Break, at);
    for (int shard = 0; shard < kShards; ++shard) {
        const float rise = Random::Range(0.0f, 1.0f);
        const float aside = Random::Range(-kShardSpread, kShardSpread);
        // Shards start at up to 1 above the jar and up to 0.5 to either side, all at the jar's own
        // depth.
        SpawnAt(*Shard, at + Vec3(aside, rise, 0));
    }
    GetNode().Destroy();
}

void ZelvaniaJarShardScript::Start() {
    Rotation = Random::Range(-kShardSpin, kShardSpin);
    const float x = Random::Range(-kShardPush, kShardPush);
    const float y = Random::Range(0.0f, kShardPush);
    const float z = Random::Range(-kShardPush, kShardPush);
    GetNode().Get<Rigidbody>()->AddForce({x, y, z});
}

void ZelvaniaJarShardScript::Update() {
    MyRotation += Rotation;
    GetNode().SetEulerAngles(Vec3(MyRotation));
    if (GetNode().Position().y < kUpperFloorY) GetNode().Destroy();
}

void ZelvaniaWineScript::Update() {
    Node& glass = GetNode();
    // While the glass hangs under a parent it is still held; it turns and can break only once let
    // go.
    if (glass.Parent()) return;
    Rotation += kGlassSpin * Time::Delta();
    glass.SetLocalEulerAngles(Vec3(Rotation));
    const Vec3 at = glass.Position();
    if (at.y >= kUpperFloorY) return;
    // The shards are put at floor height, not where the glass was caught: a glass found at 6.3
    // leaves them at 6.5.
    Instantiate(*Shards, {at.x, kUpperFloorY, at.z}).SetLocalEulerAngles(kShardsTilt);
    AudioClipPlayer::Play2D(glass.Get<AudioSource>()->Clip, at);
    glass.Destroy();
}

}  // namespace zv
