/*
 * Builds the protagonist's parts of the screen and hands them to her ZelvireScreen facet, through
 * which her scripts reach them. AddZelvireHud links the panel and prompt bar that already exist,
 * then adds the streaks, heart monitor and progress bar. The streaks and the bar start out unseen.
 */
#include "content/day/school_day.h"
#include "content/player/protagonist.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/heart_rate_monitor.h"
#include "player/camera/camera_effects_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

void AddHeartMonitor(Scene& scene, ZelvireScript& zelvire) {
    const Ui layer = AddScreenLayer(scene, "HeartbeatCamera");
    Facet<ZelvireScreen>(zelvire).HeartCamera = layer->Get<Canvas>()->Viewer;
    const Ui monitor = layer.Anchored(Edge::BottomRight).Group("HeartMonitor", {-175, 80});
    monitor.DarkCard({}, {310, 120});
    monitor.Sprite("Heart", {-108, 4}, Vec2(46), palette::kVermilion);
    Facet<ZelvireScreen>(zelvire).HeartRate = monitor.Group("HeartRate", {26, 4})->Add<HeartRateMonitor>(Vec2(200, 74));
    Facet<ZelvireScreen>(zelvire).HeartRate->NormalColor = Color::Hex(0x9BE08A);
    Facet<ZelvireScreen>(zelvire).HeartRate->MediumColor = palette::kGold;
    Facet<ZelvireScreen>(zelvire).HeartRate->BadColor = Color::Hex(0xFF5440);
}

void AddProgressBar(const Ui& hud, ZelvireScript& zelvire) {
    const Ui groove = hud.Group("RummageBar", {0, -250});
    // Hides card and bar together. ProgressBar below refers only to the inner bar, so showing it
    // means switching on this parent.
    groove->SetActive(false);
    groove.DarkCard({}, {560, 76});
    Sprite& bar = groove.Sprite("White", {-250, 4}, {500, 22}, palette::kGold);
    // With its pivot at the left end, the bar runs from -250 to 250 and keeps its left edge in
    // place when its width is scaled.
    bar.Pivot = pivot::kLeft;
    Facet<ZelvireScreen>(zelvire).ProgressBar = bar.GetNode();
}

Widget& AddStreaks(const Ui& layer, const Color& color) {
    Picture& streaks = layer.Picture("player/streaks", {}, {2560, Canvas::kHeight});
    // Keeps the colour but starts fully transparent, so only the alpha has to be raised to show
    // the streaks.
    streaks.Tint = color.WithAlpha(0);
    return streaks;
}

}  // namespace

void AddZelvireHud(SchoolDay& day, ZelvireScript& zelvire) {
    const Interface& screen = InterfaceOf(day.GetScene());
    Facet<ZelvireScreen>(zelvire).HUD = day.Hud()->Get<Panel>();
    Facet<ZelvireScreen>(zelvire).PromptBar = screen.PromptBar;
    // CameraEffects must already be set on the facet, as it is dereferenced here.
    Facet<ZelvireScreen>(zelvire).CameraEffects->Streaks = AddStreaks(screen.Backdrop, kWhite);
    Facet<ZelvireScreen>(zelvire).CameraEffects->MurderStreaks = AddStreaks(screen.Backdrop, Color::Hex(0xC4121C));
    AddHeartMonitor(day.GetScene(), zelvire);
    AddProgressBar(day.Hud(), zelvire);
}

}  // namespace zv
