#include "app/scene_list.h"

#include "content/ui/sample_scene.h"

namespace zv {

std::vector<SceneEntry> GameScenes() {
    return {
        {"InterfaceSampleScene", BuildInterfaceSampleScene},
    };
}

}  // namespace zv
