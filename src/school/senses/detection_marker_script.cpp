/*
 * Turns one watcher's alarm into a dial. `ShowAlarm` keeps the meter in the opacity of the bar,
 * and `LateUpdate` reads it back from there to fill the gauge, then turns the pointer towards
 * `Target` and places the badge. `Reacting` overrides the meter with a full gauge.
 */
#include "school/senses/detection_marker_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/senses/detection_camera_script.h"

namespace zv {
namespace {

constexpr float kFullMeter = 100;
/// By `AlarmCause`.
constexpr const char* kIcons[] = {"CauseEye",  "CauseWeapon", "CauseItem",     "CauseBlood", "CauseInsanity",
                                  "CauseBody", "CauseEye",    "CauseTrespass", "CauseStalk", "CauseNoise"};
constexpr float kBadgeHeight = 1.8f;
constexpr Vec2 kBadgeLift{0, 36};
constexpr float kBadgeRadius = 275;
/// The frame and the badge are clear to see long before the bar is.
constexpr float kDialFadeIn = 12;

}  // namespace

void DetectionMarkerScript::OnCreate() {
    GetNode().SetLocalScale(1).SetLocalPosition(kZero);
    Tex->GetNode().SetLocalScale({1, 0, 1});
    Tex->SetAlpha(0);
    Dial->SetEnabled(false);
}

void DetectionMarkerScript::ShowAlarm(float alarm) {
    // An empty meter that is already clear needs no work; one that has just drained still goes
    // through once, to be cleared and disabled.
    if (alarm <= 0 && Tex->Alpha() == 0) return;
    // An alarm of 40 gives a bar at 0.4 of its length and an opacity of 0.4.
    Tex->GetNode().SetLocalScale({1, Clamp01(alarm / kFullMeter), 1});
    Tex->SetAlpha(std::max(alarm, 0.0f) / kFullMeter);
    Tex->SetEnabled(alarm > 0);
}

void DetectionMarkerScript::Hide() {
    ShowAlarm(0);
    Reacting = false;
}

void DetectionMarkerScript::LateUpdate() {
    const bool shown = (Reacting || (Tex->Alpha() > 0 && Tex->IsEnabled())) && Target && Target->IsActive();
    Dial->SetEnabled(shown);
    if (!shown) return;

    const float level = Reacting ? 1 : Tex->Alpha();
    // Times 12, the dial is opaque from an alarm of about 8.3 up.
    Dial->SetAlpha(Clamp01(level * kDialFadeIn));
    Gauge->SetFill(level);
    Gauge->SetRgb(level >= 1 ? palette::kVermilion : Tex->Tint);
    if (std::exchange(shown_reacting_, Reacting) != Reacting)
        Pointer->SetSpriteName(Reacting ? "MarkerAlarmed" : "MarkerFrame");
    // With the defaults, `Cause` differs from `shown_cause_` at the start, so the first frame
    // shown sets the icon.
    if (std::exchange(shown_cause_, Cause) != Cause) Icon->SetSpriteName(kIcons[static_cast<int>(Cause)]);

    const float bearing = View->BearingOf(Target->Position());
    // Bearings run clockwise and roll the other way, hence the sign. At a bearing of 90 the `tip`
    // below is (275, 0), to the right.
    Pointer->GetNode().Parent()->SetLocalRoll(-bearing);
    const std::optional<Vec2> head = View->OnPanel(Target->TransformPoint(kUp * kBadgeHeight));
    const Vec2 tip = kBadgeRadius * Vec2(std::sin(bearing * kDegToRad), std::cos(bearing * kDegToRad));
    Badge->SetLocalPosition(Vec3(head ? *head + kBadgeLift : tip, 0));
}

}  // namespace zv
