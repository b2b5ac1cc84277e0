#include "content/castle/castle_scenes.h"
#include "content/road/staging.h"

namespace zv {

void BuildZelvaniaTitleScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    InterfaceOf(scene);
}

}  // namespace zv
