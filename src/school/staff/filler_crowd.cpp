/*
 * Random points in four corridor rectangles drive the movement here: a corridor number picks a
 * rectangle, and the point drawn in it becomes a walker's target, a new figure's place or a patrol
 * stop. The spawner gives each figure its corridor, and the figure then draws its targets from
 * that one. A separate script strings random clips together.
 */
#include "school/staff/filler_crowd.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr int kCorridorCount = 4, kFloors = 3;
constexpr float kStorey = 4;

struct Corridor {
    float West, East, South, North;
};
constexpr Corridor kCorridors[] = {{-21, 21, 19, 21}, {19, 21, -37, 29}, {-21, 21, -21, -19}, {-21, -19, -37, 29}};

Vec3 RandomPointIn(int nesw, float height) {
    const Corridor& corridor = kCorridors[nesw - 1];
    return {Random::Range(corridor.West, corridor.East), height, Random::Range(corridor.South, corridor.North)};
}

}  // namespace

void PlaceholderStudentScript::Update() {
    Node& node = GetNode();
    node.Face(Target);
    node.SetPosition(MoveTowards(node.Position(), Target, Time::Delta()));
    if (node.DistanceTo(Target) < 1) ChooseNewDestination();
}

void PlaceholderStudentScript::ChooseNewDestination() {
    // The number is checked because it indexes the table; outside 1 to 4 the old target stays.
    if (NESW >= 1 && NESW <= kCorridorCount) Target = RandomPointIn(NESW, GetNode().Position().y);
}

void FakeStudentSpawnerScript::Spawn() {
    if (std::exchange(AlreadySpawned, true)) {
        FakeStudentParent->SetActive(!FakeStudentParent->IsActiveSelf());
        return;
    }
    for (int n = 0; n < kFloors * FloorLimit; ++n) {
        // With limits of 5 and 20, figure 27 goes to corridor 27 / 5 % 4 + 1 = 2 on floor 27 / 20
        // = 1.
        const int nesw = n / RowLimit % kCorridorCount + 1, floor = n / FloorLimit;
        Instantiate(n % 2 ? *FakeMale : *FakeFemale, RandomPointIn(nesw, floor * kStorey), kNoRotation,
                    FakeStudentParent)
            .Get<PlaceholderStudentScript>()
            ->NESW = nesw;
    }
}

void RandomPatrolScript::Start() {
    for (int nesw = 1; nesw <= kCorridorCount; ++nesw) {
        // The whole-number range leaves out its upper end, so the heights are 0, 4, 8 and 12.
        const Vec3 point = RandomPointIn(nesw, kStorey * Random::Range(0, kFloors + 1));
        GetNode().Child(nesw - 1).SetPose(point, Euler(0, Random::Range(0.0f, 360.0f), 0));
    }
}

void RandomAnimScript::Update() {
    if (CharacterAnimation->Finished(CurrentAnim)) PickRandomAnim();
}

void RandomAnimScript::PickRandomAnim() {
    if (AnimationNames.empty()) return;
    CurrentAnim = AnimationNames[Random::Range(0, std::ssize(AnimationNames))];
    // A looping clip counts its time on, so even the same one starts again.
    CharacterAnimation->Restart(CurrentAnim);
}

}  // namespace zv
