/*
 * Counts `Timer` down and, until it runs out, turns the mark to the main camera while scale and
 * opacity ease up, then down again in the last 1.5 seconds.
 */
#include "school/senses/exclamation_script.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr Color kTint{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kShrinkTime = 1.5f;
constexpr float kSmallestScale = 0.1f;

}  // namespace

void ExclamationScript::OnCreate() {
    GetNode().SetLocalScale(0);
    Graphic->SetTint(kTint.WithAlpha(0));
}

void ExclamationScript::Update() {
    Timer -= Time::Delta();
    if (Timer <= 0) return;
    Node& mark = GetNode();
    if (const Camera* camera = Camera::Main(GetScene())) mark.LookAt(camera->GetNode().Position());

    const bool shown = Timer > kShrinkTime;
    // Easing never quite reaches zero, so a shrinking mark is set to zero outright from a scale of
    // 0.1 down.
    if (shown || mark.LocalScale().x > kSmallestScale) {
        mark.EaseLocalScale(shown ? kOne : kZero);
    } else {
        mark.SetLocalScale(0);
    }
    Ease(Alpha, shown ? kTint.a : 0);
    Graphic->SetTint(kTint.WithAlpha(Alpha));
}

}  // namespace zv
