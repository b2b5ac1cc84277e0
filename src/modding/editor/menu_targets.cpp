/*
 * Follows the editor's references to the live objects that its pages read and change, so that
 * callers get a reference and need no null test of their own. The player's camera and effects are
 * reached through Her, and the hair through the student passed in. The clock and the vignette come
 * from searches, whose empty or short results are turned into errors here.
 */
#include "modding/editor/menu_targets.h"

#include "crime/shrine/pray_script.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/time/clock_script.h"

namespace zv::editor {
namespace {

// Counted from 0, so a camera with two vignettes fails the size test below: 2 <= 2.
constexpr int kMenuVignette = 2;

}  // namespace

ZelvireScript& Her(const qz_PoseMod& editor) {
    return *editor.Turtle->Zelvire;
}

StudentScript& Edited(const qz_PoseMod& editor) {
    return *editor.EditCharacter;
}

Node& EditedTransform(const qz_PoseMod& editor) {
    return *editor.EditTransform;
}

ClockScript& Clock(const qz_PoseMod& editor) {
    const Ref<ClockScript> clock = editor.GetScene().FindFirst<ClockScript>();
    if (!clock) throw Error("The scene has no clock.");
    return *clock;
}

Material& HairMaterial(StudentScript& student) {
    return Facet<StudentBody>(student).Cosmetic->HairRenderer->GetMaterial();
}

SelectiveGrayscale& Grayscale(const qz_PoseMod& editor) {
    return *Facet<ZelvireScreen>(Her(editor)).SelectGrayscale;
}

Vignette& CameraVignette(const qz_PoseMod& editor) {
    const std::vector<Vignette*> vignettes = Facet<ZelvireScreen>(Her(editor)).MainCamera->GetNode().GetAll<Vignette>();
    if (std::ssize(vignettes) <= kMenuVignette) throw Error("The main camera has no third vignette.");
    return *vignettes[kMenuVignette];
}

}  // namespace zv::editor
