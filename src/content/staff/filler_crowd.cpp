#include "school/staff/filler_crowd.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/figure.h"
#include "engine/animation/animation.h"

namespace zv {
namespace {

Node& NewPlaceholder(Scene& scene, const Look& look, std::string_view walk) {
    Node& root = scene.NewTemplate("Placeholder");
    Animation& animation = *BuildFigure(root, look).CharacterAnimation;
    animation.AlwaysAnimate = false;
    animation.Play(walk);
    root.Add<PlaceholderStudentScript>();
    return root;
}

}  // namespace

void AddFillerCrowd(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& spawner = day.Add<FakeStudentSpawnerScript>("FakeStudentSpawner");
    spawner.FakeStudentParent = spawner.GetNode().AddChild("Crowd");
    spawner.FakeFemale = NewPlaceholder(scene, {.Hair = &GirlsHairdos()[2]}, "f02_walk_00");
    spawner.FakeMale = NewPlaceholder(scene, {.Wearer = Wearer::Boy, .Hair = &BoysHairdos()[1]}, "walk_00");
    day.World.RandomPatrol->Add<RandomPatrolScript>();
}

}  // namespace zv
