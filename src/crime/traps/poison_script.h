#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

// Her `PoisonType`, and a bottle's `ID`.
inline constexpr int kEmeticPoison = 1, kLethalPoison = 2, kRatPoison = 3;

/// The chemicals that only a student of chemistry would notice.
class PoisonScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Node, Bottle);

    void Start() override;
    void Update() override;
};

/// A bottle of one kind of poison, to be stolen.
class PoisonBottleScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    int ID = kEmeticPoison;

    void Update() override;
};

/// A student's lunch box, which takes one poison a day.
class BentoScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(Node, PoisonSpot);
    /// A sickens; B kills.
    WIRED(PromptScript, Prompt);
    /// 0 clean, 1 sickening, 2 lethal.
    int Poison = 0;
    /// Its owner.
    int ID = 0;

    void Update() override;

private:
    void BeginPoisoning(int type);
};

}  // namespace zv
