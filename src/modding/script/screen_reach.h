#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
#include "modding/script/fwd.h"

namespace zv {

/// The main camera's third vignette, the one scripts drive; the line fails when it carries fewer.
Vignette& ScriptVignette(const ScriptLine& line);
/// The first renderer of that kind in the object or below it.
template <class R>
R& FirstRenderer(Node& node);
/// That slot of the renderer's materials takes the picture as its main texture; a slot it lacks fails the line.
void PutTexture(Renderer& renderer, int slot, const std::shared_ptr<Texture>& picture);

}  // namespace zv
