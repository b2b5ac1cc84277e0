#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class TrailRenderer;

/// A carried box of matches, from which she flicks one at a time.
class MatchboxScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(PickUpScript, PickUp);
    /// A template.
    WIRED(Node, Match);

    void Update() override;

private:
    void Strike();
};

/// One match, which spins once thrown and then burns down.
class MatchScript : public Behaviour {
public:
    WIRED(Collider, MyCollider);
    WIRED(Rigidbody, MyRigidbody);
    float Timer = 0;

    void Update() override;
};

/// The flame that sets a soaked student alight.
class MatchTriggerScript : public Behaviour {
public:
    /// The last one touched.
    Ref<StudentScript> Student;
    /// It burns the dry too.
    bool Fireball = false;

    void OnTriggerEnter(Collider& other) override;
};

/// Shows where a match would fly, with a pellet every second.
class ArcScript : public Behaviour {
public:
    static inline const Vec3 NEW_ARC_RELATIVE_FORCE{0, 0, 250};

    /// A template.
    WIRED(Node, ArcTrail);
    float Timer = 1;

    void Update() override;
};

/// One pellet of that preview. It turns red on touching a student.
class ArcTrailScript : public Behaviour {
public:
    static constexpr Color TRAIL_TINT_COLOR{1, 0, 0, 1};

    WIRED(TrailRenderer, Trail);

    void OnTriggerEnter(Collider& other) override;
};

/// A carried blowtorch, with which she stops a corpse bleeding.
class BlowtorchScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, Flame);
    WIRED(AudioSource, MyAudio);
    float Timer = 0;

    /// Has her work on that point for five seconds.
    void Light(const Vec3& wound);

    void Start() override;
    void Update() override;
};

}  // namespace zv
