/*
 * Gives the screen words checked access to the script's vignette, to the renderers in or below an
 * object and to a renderer's material slots; what can't be found fails the line.
 */
#include "modding/script/screen_reach.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

constexpr size_t kScriptsVignette = 2;

}  // namespace

Vignette& ScriptVignette(const ScriptLine& line) {
    Camera* camera = Camera::Main(line.Module.GetScene());
    if (!camera) FailLine();
    const std::vector<Vignette*> vignettes = camera->GetNode().GetAll<Vignette>();
    // The index counts from 0, so a camera with two vignettes fails (2 <= 2) and one with three
    // gives its last.
    if (vignettes.size() <= kScriptsVignette) FailLine();
    return *vignettes[kScriptsVignette];
}

template <class R>
R& FirstRenderer(Node& node) {
    const Ref<R> renderer = node.GetInChildren<R>();
    if (!renderer) FailLine();
    return *renderer;
}
// The template's body is in this source file, so each renderer type that other files use is
// instantiated here; a further type without such a line would fail to link.
template MeshRenderer& FirstRenderer(Node&);
template SkinnedMeshRenderer& FirstRenderer(Node&);
template Renderer& FirstRenderer(Node&);

// An empty picture is accepted and clears the slot's main texture, which the NullTexture words
// rely on.
void PutTexture(Renderer& renderer, int slot, const std::shared_ptr<Texture>& picture) {
    if (!renderer.Materials.HasIndex(slot)) FailLine();
    renderer.Materials[slot].MainTexture = picture;
}

}  // namespace zv
