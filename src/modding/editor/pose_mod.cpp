#include "modding/editor/pose_mod.h"

#include "crime/shrine/pray_script.h"
#include "engine/scene/node.h"
#include "modding/script/cutscene_module.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {
namespace {

/// Absolute, or climbing out by a ".." segment. A scene-entry name begins with "/" and stays inside the folder.
bool LeavesFolder(std::string_view name) {
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return name.find(':') != std::string_view::npos;
}

}  // namespace

Ref<ZelvireScript> qz_PoseMod::BoundProtagonist() const {
    return Turtle ? Ref<ZelvireScript>(Turtle->Zelvire) : Ref<ZelvireScript>();
}

bool qz_PoseMod::StartCutscene(std::string_view Filename, bool Keep) {
    if (LeavesFolder(Filename)) return false;
    const Ref<ZelvireScript> bound = BoundProtagonist();
    if (!Keep && !bound) return false;
    const std::string path = fmt::format("{}{}.txt", kCutscenes, Filename);
    // Read first, so that a start that fails, and is tried again every frame, leaves nothing behind.
    std::optional<std::vector<std::string>> lines = qz_CutsceneModule::ReadScript(path);
    if (!lines) return false;
    Node& host = Keep ? GetNode() : Facet<Behaviour>(bound).GetNode();
    auto& module = host.Add<qz_CutsceneModule>();
    module.mPoseMode = this;
    module.Begin(std::move(*lines));
    return true;
}

}  // namespace zv
