#include "content/occult/occult.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/ui/ui.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace zv {

OccultScreen AddOccultScreen(SchoolDay& day) {
    const Ui overlay = InterfaceOf(day.GetScene()).Overlay;
    OccultScreen screen;
    Sprite& darkness = overlay.Fade(kTransparent);
    darkness.GetNode().SetName("DemonDarkness");
    screen.Darkness = darkness;
    const Ui words = overlay.Group("DemonWords", {0, -40});
    screen.DemonSubtitle = words.Text("", {}, text::kBanner.Sized(52).Wrapped(1400));
    screen.DemonSubtitle->SetAlpha(0);
    screen.Button = overlay.Glyph(Control::A, {0, -300});
    screen.Button->SetAlpha(0);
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
