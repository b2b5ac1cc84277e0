#pragma once

#include <vector>
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Throws roses at a stage from all along the front row.
class RoseSpawnerScript : public Behaviour {
public:
    WIRED(Node, DramaGirl);
    /// A template with a rigid body.
    WIRED(Node, Rose);
    float Timer = 0, ForwardForce = 0, UpwardForce = 0;

    void Start() override { SpawnRose(); }
    void Update() override;

private:
    void SpawnRose();
};

/// Lays a floor of tiles under itself.
class GridScript : public Behaviour {
public:
    /// A template.
    WIRED(Node, Tile);
    int Row = 1, Column = 1, Rows = 25, Columns = 25, ID = 0;

    void Start() override;
};

/// Bounces a ball for each octave of the music that its node plays.
class MusicTest : public Behaviour {
public:
    /// A template.
    WIRED(Node, Sphere);
    WIRED(AudioSource, MainSong);
    /// Its size is the number of frequencies sampled.
    std::vector<float> FreqData;
    Array<Ref<Node>> Spheres;

    void Start() override;

private:
    Routine Listen();
    void ShowBands();
};

}  // namespace zv
