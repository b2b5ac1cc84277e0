// The readouts of her place and of what the free camera aims at.

#include "modding/editor/readouts.h"

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate_gui.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {
namespace {

constexpr float kLeftWidth = 1000;
/// Wide enough for her numbers and most names; a longer name runs out over the picture.
constexpr float kLeftCardWidth = 320;
constexpr int kCardDepth = 1;
constexpr float kCardAlpha = 0.96f;

}  // namespace

void editor::Readout(Scene& scene, float x, float y, float width, std::string text) {
    scene.GetSystem<ImmediateGui>().Text({x + kReadoutInset, y, width, kReadoutHeight}, std::move(text),
                                         ImmediateGui::kReadout.Colored(kReadoutRed).Outlined(0, palette::kInk));
}

void editor::ReadoutCard(Scene& scene, float x, float y, float width, int lines) {
    const Rect card{x, y - kReadoutInset / 2, width, lines * kReadoutHeight + kReadoutInset};
    scene.GetSystem<ImmediateGui>().Picture(card, nullptr, palette::kPaper.WithAlpha(kCardAlpha), kCardDepth);
}

void qz_PoseMod::LateUpdate() {
    const Ref<ZelvireScript> zelvire = BoundProtagonist();
    if (!Added || !zelvire || !ShowGUI) return;
    Scene& scene = GetScene();
    const Node& her = Facet<Behaviour>(zelvire).GetNode();
    const Vec3 place = her.Position();
    const Vec3 euler = her.EulerAngles();
    const Quat turn = her.Rotation();
    const auto line = [&](float y, std::string text) { editor::Readout(scene, 0, y, kLeftWidth, std::move(text)); };
    // From y 20: six lines, a seventh for the quaternion's w, and down to y 200 for the names while the camera flies.
    editor::ReadoutCard(scene, 0, 20, kLeftCardWidth, FreeCam ? 10 : RotationByEuler ? 6 : 7);
    line(20, fmt::format("x {}", place.x));
    line(40, fmt::format("y {}", place.y));
    line(60, fmt::format("z {}", place.z));
    line(80, fmt::format("rx {}", RotationByEuler ? euler.x : turn.x));
    line(100, fmt::format("ry {}", RotationByEuler ? euler.y : turn.y));
    line(120, fmt::format("rz {}", RotationByEuler ? euler.z : turn.z));
    if (!RotationByEuler) line(140, fmt::format("rw {}", turn.w));
    if (FreeCam) {
        line(160, GUICollider);
        line(180, GUITransform);
        line(200, GUIRigidBody);
    }
}

}  // namespace zv
