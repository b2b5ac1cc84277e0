#include "app/scene_list.h"

namespace zv {

std::vector<SceneEntry> GameScenes() {
    return {};
}

}  // namespace zv
