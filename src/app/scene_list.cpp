#include "app/scene_list.h"

#include "content/day/school_scene.h"
#include "content/figures/portrait_figure.h"
#include "content/state/editor_scene.h"
#include "content/ui/sample_scene.h"

namespace zv {

std::vector<SceneEntry> GameScenes() {
    return {
        {"SchoolScene", BuildSchoolScene},
        {"EditorScene", BuildEditorScene},
        {"InterfaceSampleScene", BuildInterfaceSampleScene},
        {"LooksSampleScene", BuildLooksSampleScene},
    };
}

}  // namespace zv
