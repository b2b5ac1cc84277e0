#pragma once

// What weapons, carried objects and masks have in common.

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/physics/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "player/fwd.h"

namespace zv {

/// How long a thing falls inside the incinerator before it is gone.
inline constexpr float kDumpSeconds = 1;

Ref<ZelvireScript> FindZelvire(const Scene& scene);
void PaintOutlines(const Array<Ref<OutlineScript>>& outlines, const Color& color);
/// Makes a body kinematic once it has had some seconds to come to rest.
void SettleInTime(Rigidbody& body, float& timer);
/// Unparents a thing and lets it fall, on her side of any wall that her hand was in.
void LetFall(Rigidbody& body, const ZelvireScript& zelvire);
/// Brings back a thing that was let go far above the school.
void ReturnFromTheSky(Node& thing);
/// She lets go of the body that she drags or carries.
void LetGoOfBody(ZelvireScript& zelvire);

}  // namespace zv
