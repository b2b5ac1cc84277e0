#include "app/scene_list.h"

#include "content/day/school_scene.h"
#include "content/ui/sample_scene.h"

namespace zv {

std::vector<SceneEntry> GameScenes() {
    return {
        {"SchoolScene", BuildSchoolScene},
        {"InterfaceSampleScene", BuildInterfaceSampleScene},
    };
}

}  // namespace zv
