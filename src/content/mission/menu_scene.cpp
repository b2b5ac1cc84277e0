#include "content/mission/mission_scenes.h"
#include "content/road/staging.h"

namespace zv {

void BuildMissionModeScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    InterfaceOf(scene);
}

}  // namespace zv
