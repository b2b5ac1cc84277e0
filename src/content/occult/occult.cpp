#include "content/occult/occult.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/ui/ui.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace zv {
namespace {

/// Left of the middle, so that the glyph and its caption together are centred.
constexpr Vec2 kButtonAt{-75, -300};
constexpr float kCaptionGap = 42;

}  // namespace

OccultScreen AddOccultScreen(SchoolDay& day) {
    const Ui overlay = InterfaceOf(day.GetScene()).Overlay;
    OccultScreen screen;
    Sprite& darkness = overlay.Fade(kTransparent);
    darkness.GetNode().SetName("DemonDarkness");
    screen.Darkness = darkness;
    const Ui words = overlay.Group("DemonWords", {0, -40});
    screen.DemonSubtitle = words.Text("", {}, text::kBanner.Sized(52).Wrapped(1400));
    screen.DemonSubtitle->SetAlpha(0);
    // The glyph with what it does, fading together, so that it is not a bare button under the words.
    Sprite& button = overlay.Glyph(Control::A, kButtonAt);
    button.FadesChildren = true;
    Ui(button).Text("Continue", {kCaptionGap, 0}, text::kLight.Left());
    button.SetAlpha(0);
    screen.Button = button;
    return screen;
}

void AddOccult(SchoolDay& day) {
    const OccultScreen screen = AddOccultScreen(day);
    AddRitualSkull(day, screen);
    AddRitualCircle(day, screen);
    AddDemonRealm(day, screen);
    AddRitualProps(day);
}

}  // namespace zv
