#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A candlestick that the whip knocks down; its broken copy takes its place.
class ZelvaniaCandlestickScript : public Behaviour {
public:
    WIRED(Node, DestroyedCandlestick);
    bool Destroyed = false;
    AudioClip Break;

    void OnTriggerEnter(Collider& other) override;
};

/// The falling head of a broken candlestick, which sets the floor alight where it lands.
class ZelvaniaCandlestickHeadScript : public Behaviour {
public:
    WIRED(Node, Fire);
    Vec3 Rotation{0};
    float Value = 0;

    void Start() override;
    void Update() override;
};

/// A jar that bursts into shards under the whip.
class ZelvaniaJarScript : public Behaviour {
public:
    WIRED(Node, Explosion);
    bool Destroyed = false;
    AudioClip Break;
    WIRED(Node, Shard);

    void OnTriggerEnter(Collider& other) override;
};

/// A shard of a jar, tumbling off until it falls below the upper floor.
class ZelvaniaJarShardScript : public Behaviour {
public:
    float MyRotation = 0;
    float Rotation = 0;

    void Start() override;
    void Update() override;
};

/// The boss's wine glass, which spins once tossed and shatters on the floor.
class ZelvaniaWineScript : public Behaviour {
public:
    WIRED(Node, Shards);
    float Rotation = 0;

    void Update() override;
};

}  // namespace zv
