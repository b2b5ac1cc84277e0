#include "content/road/scenes.h"
#include "content/road/staging.h"

namespace zv {

void BuildLivingRoomScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    InterfaceOf(scene);
}

}  // namespace zv
