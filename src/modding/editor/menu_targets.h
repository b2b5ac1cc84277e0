#pragma once

#include "modding/editor/fwd.h"

namespace zv {

class ClockScript;
class Node;
class SelectiveGrayscale;
class StudentScript;
class Vignette;
class ZelvireScript;
struct Material;

namespace editor {

// What the menu's pages show and change; each throws when it is missing, which sends the page to its crash texts.
ZelvireScript& Her(const qz_PoseMod& editor);
StudentScript& Edited(const qz_PoseMod& editor);
Node& EditedTransform(const qz_PoseMod& editor);
ClockScript& Clock(const qz_PoseMod& editor);
Material& HairMaterial(StudentScript& student);
SelectiveGrayscale& Grayscale(const qz_PoseMod& editor);
/// The third vignette on the main camera.
Vignette& CameraVignette(const qz_PoseMod& editor);

}  // namespace editor
}  // namespace zv
