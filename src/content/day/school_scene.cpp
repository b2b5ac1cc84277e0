#include "content/day/school_scene.h"

#include "content/day/scenery.h"
#include "content/day/school_day.h"
#include "engine/navigation/navigation.h"
#include "engine/render/light.h"

namespace zv {

void BuildSchoolScene(Scene& scene) {
    SchoolDay day(scene);
    Navigation::Of(scene).LoadAsset(kSchoolNavMesh);
    scene.NewNode("Sun", kZero, {48, 30, 0}).Add<Light>();
    AddScenery(day);
    day.Finish();
}

}  // namespace zv
