#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "modding/script/fwd.h"

namespace zv {

/// The editor's current object, the one its pages work on; the line fails where no editor has bound a scene.
Ref<Node>& EditorObject(const ScriptLine& line);
/// The debug menu's class-seat spot.
Node& ClassSeat(const ScriptLine& line);
/// A child of `parent`, keeping its world placement or its local values. A parent inside the child (or the child
/// itself) would make a cycle: the line fails and nothing moves.
void AttachOrFail(Node& child, Node& parent, bool keep_world);
/// Red, green and blue from three '?' fields, alpha 1.
Color ColourAt(const ScriptLine& line, size_t index);
/// The active objects whose world position, each coordinate written with three decimals and read back, equals it.
std::vector<Node*> ObjectsAt(const Scene& scene, const Vec3& position);

}  // namespace zv
