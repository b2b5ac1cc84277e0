/*
 * Prepares the crowd that fills the school: one girl and one boy template, each with a list of
 * gaits to change between, handed to a spawner together with the node meant to hold the crowd. It
 * also adds the patrol script to the world's random patrol node, which must exist by then.
 */
#include "school/staff/filler_crowd.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/figure.h"
#include "engine/animation/animation.h"

namespace zv {
namespace {

// Gaits to change between, a stride's length or so at a time.
const std::vector<std::string> kGirlsGaits = {"f02_walk_00", "f02_walkGirly_00", "f02_walkConfident_00",
                                              "f02_walkChill_00"};
const std::vector<std::string> kBoysGaits = {"walk_00", "walkConfident_00", "walkChill_00", "walkDelinquent_00"};

// The figure is built directly, not through AddPerson, so it has no character controller and
// AlwaysAnimate must be turned off by hand. The gaits must suit the look's wearer, since the
// girls' and boys' clips have different names.
Node& NewPlaceholder(Scene& scene, const Look& look, const std::vector<std::string>& gaits) {
    Node& root = scene.NewTemplate("Placeholder");
    Animation& animation = *BuildFigure(root, look).CharacterAnimation;
    animation.AlwaysAnimate = false;
    auto& gait = root.Add<RandomAnimScript>();
    gait.CharacterAnimation = animation;
    gait.AnimationNames = gaits;
    root.Add<PlaceholderStudentScript>();
    return root;
}

}  // namespace

void AddFillerCrowd(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& spawner = day.Add<FakeStudentSpawnerScript>("FakeStudentSpawner");
    spawner.FakeStudentParent = spawner.GetNode().AddChild("Crowd");
    spawner.FakeFemale = NewPlaceholder(scene, {.Hair = &GirlsHairdos()[2]}, kGirlsGaits);
    spawner.FakeMale = NewPlaceholder(scene, {.Wearer = Wearer::Boy, .Hair = &BoysHairdos()[1]}, kBoysGaits);
    day.World.RandomPatrol->Add<RandomPatrolScript>();
}

}  // namespace zv
