#pragma once

#include <memory>
#include <string>

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "player/zelvire/stance.h"
#include "player/zelvire/zelvire_interaction_type.h"
#include "school/fwd.h"
#include "school/student/student_enums.h"
#include "social/fwd.h"

namespace zv {

class OrbitCamera;
class PauseScreenScript;
enum class RagdollDumpType;

enum class SanityType { High, Medium, Low };

/// Above the first her sanity is high, and above the second medium.
inline constexpr float kHighSanity = 66.66666f;
inline constexpr float kLowSanity = 33.33333f;
inline constexpr float kZelvireRadius = 0.2f;
/// Closer to Ravoza than this, she goes weak at the knees.
inline constexpr float kNearRavoza = 1;
/// The weapon slot of a weapon too large for a pocket.
inline constexpr int kLargeWeaponSlot = 3;

class ZelvireScript;

/// One facet of the fields of a ZelvireScript, such as `ZelvireSchool`. A file that reads some of them
/// includes that facet's header and this, not the whole class (docs/architecture.md).
template <class Part>
Part& Facet(ZelvireScript& zelvire);
template <class Part>
const Part& Facet(const ZelvireScript& zelvire);
template <class Part>
Part& Facet(const Ref<ZelvireScript>& zelvire);
template <class Part>
Part& Facet(ZelvireScript* zelvire);
template <class Part>
const Part& Facet(const ZelvireScript* zelvire);

/// References to a ZelvireScript and look-ups of it work where the class is incomplete.
template <>
struct ClassLink<ZelvireScript> {
    static ZelvireScript* FromObject(Object* object);
    static const Object* ToObject(const ZelvireScript* zelvire);
    static ZelvireScript* FromComponent(Component* component);
    static ZelvireScript& Cast(Component& component);
};

/// Gives the node a new ZelvireScript where the class is incomplete.
ZelvireScript& AddZelvireScript(Node& node);

}  // namespace zv
