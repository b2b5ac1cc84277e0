#include "home/road/love_sick.h"

#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_swap_script.h"

namespace zv {
namespace {

/// The buttons, and a heading on a ribbon that turns red itself.
bool UnreadableInRed(const Widget& widget) {
    const Node& node = widget.GetNode();
    if (node.Get<PromptSwapScript>() || node.GetInParent<TouchControls>()) return true;
    const Ref<Sprite> ground = node.Parent() ? node.Parent()->Get<Sprite>() : nullptr;
    return ground && ground->SpriteName() == "Ribbon";
}

}  // namespace

bool IsBlack(const Widget& widget) {
    return widget.Tint == kBlack || widget.Tint.Rgb() == palette::kInk.Rgb();
}

void TurnWidgetsRed(Scene& scene, const std::function<bool(const Widget&)>& spared) {
    for (Widget* widget : scene.FindAll<Widget>(Search::All)) {
        // By type rather than by a cast, from which the analyser would guess a null widget.
        if (typeid(*widget) == typeid(Label) && IsBlack(*widget)) {
            widget->SetRgb(kBlack);
        } else if (!UnreadableInRed(*widget) && !(spared && spared(*widget))) {
            widget->SetRgb(kRed);
        }
    }
}

void BlackenBackground(Scene& scene) {
    if (Camera* camera = Camera::Main(scene)) camera->BackgroundColor = kBlack;
}

}  // namespace zv
