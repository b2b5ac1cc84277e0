#pragma once

#include <string>
#include <vector>

#include "engine/animation/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

// People and routes at random in the four corridors, for trying out large crowds. `NESW` is a corridor, 1 to 4.

namespace zv {

/// Walks from one random point of its corridor to the next.
class PlaceholderStudentScript : public Behaviour {
public:
    int NESW = 1;
    Vec3 Target{0};

    void Start() override { ChooseNewDestination(); }
    void Update() override;
    void ChooseNewDestination();
};

/// Fills three floors with placeholders.
class FakeStudentSpawnerScript : public Behaviour {
public:
    WIRED(Node, FakeStudentParent);
    WIRED(Node, FakeFemale);
    WIRED(Node, FakeMale);
    /// How many go on one floor, and how many into one corridor before the next.
    int FloorLimit = 20, RowLimit = 5;
    bool AlreadySpawned = false;

    /// Makes the crowd, and after that hides and shows it in turn.
    void Spawn();
};

/// Scatters its four children, one to each corridor, over the floors and the roof.
class RandomPatrolScript : public Behaviour {
public:
    void Start() override;
};

/// Plays one clip of its list after another, at random.
class RandomAnimScript : public Behaviour {
public:
    WIRED(Animation, CharacterAnimation);
    std::vector<std::string> AnimationNames;
    std::string CurrentAnim;

    void Start() override { PickRandomAnim(); }
    void Update() override;
    void PickRandomAnim();
};

}  // namespace zv
