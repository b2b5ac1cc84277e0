/*
 * Assembles the phone for a school day: the common menu, then the settings, pass time and music
 * pages, then links to the rest of the day. AddPhoneMenu must come first because the pages read
 * its input manager. References to other systems are filled through day.Link or in day.Later
 * callbacks, while named places such as "Background" are looked up at once. The settings page also
 * brings its own quality manager and ring of clouds.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/phone/music_page.h"
#include "content/phone/phone_menu.h"
#include "content/props/set_piece.h"
#include "content/school/grounds/outside.h"
#include "content/ui/interface.h"
#include "crime/police/police_script.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "home/phone/pass_time_script.h"
#include "home/phone/quality_manager_script.h"
#include "home/phone/settings_script.h"
#include "player/prompts/prompt_parent_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

// Gives the manager the things it adjusts: emitters, camera effects and the sun. They are gathered
// in a deferred step, as the camera and clock belong to other parts of the day.
QualityManagerScript& AddQualityManager(SchoolDay& day) {
    auto& quality = day.Add<QualityManagerScript>("QualityManager");
    day.Link(quality.StudentManager, quality.Zelvire);
    day.Later([&day, &quality] {
        // A rate belongs to each emitter in a group and is not shared out: two places named
        // "AvenueBlossoms" would get 1000 each. A name without places adds nothing.
        constexpr std::pair<const char*, float> kRates[] = {{"GroveBlossoms", 100}, {"AvenueBlossoms", 1000},
                                                            {"PlazaBlossoms", 400}, {"MythBlossoms", 100},
                                                            {"BathSteam", 100},     {"FountainSpray", 100}};
        for (const auto& [places, rate] : kRates) {
            for (const Ref<Node>& place : day.World.Places(places))
                quality.Emitters.Add({place->Get<ParticleSystem>(), rate});
        }
        Node& eye = Facet<ZelvireScreen>(day.The<ZelvireScript>()).MainCamera->GetNode();
        // Bloom is fetched from the camera, so it has to be there already, whereas the
        // anti-aliasing effect on the next line is added here.
        quality.BloomEffect = eye.Get<Bloom>();
        quality.PostAliasing = eye.Add<PostAntiAliasing>();
        quality.Sun = day.The<ClockScript>().MainLight;
        day.The<StudentManagerScript>().QualityManager = quality;
    });
    return quality;
}

/// Paper clouds hung in a ring over the town, in units that the settings page scales to metres. Unlike the sky's own,
/// these stand in the world, so they are kept within the draw distance at either scale.
Node& AddCloudSystem(SchoolDay& day) {
    constexpr int kClouds = 16;
    constexpr float kRing = 0.38f, kLow = 0.13f, kHigh = 0.2f;
    MeshBuilder b;
    b.Paint(0xFFFCF4).Glow(0.6f);
    for (int n = 0; n < kClouds; ++n) {
        // Clouds are spaced 360 / 16 = 22.5 degrees apart before the scatter, so cloud 4 starts
        // from 90. Bearing, height and width pass different numbers to Scatter, so that one does
        // not simply follow another.
        const float bearing = n * 360.0f / kClouds + Scatter(n) * 12;
        const float height = kLow + Scatter(n + kClouds) * (kHigh - kLow),
                    width = 0.05f + Scatter(n + 2 * kClouds) * 0.04f;
        // Shapes up to Pop are placed relative to this cloud, turned by its bearing so that its
        // flat side faces the middle of the ring.
        b.Push(Euler(0, bearing, 0) * Vec3(0, height, kRing), {0, bearing, 0});
        // Puffs along a flat foot, facing the school.
        for (int puff = 0; puff < 4; ++puff) {
            // Dividing by 3.0f keeps the fraction: the puffs sit at -1/2, -1/6, 1/6 and 1/2 of the
            // width. The middle two are larger, which gives the cloud its hump.
            const float x = (puff / 3.0f - 0.5f) * width, radius = width * (puff == 1 || puff == 2 ? 0.3f : 0.2f);
            b.Disc({x, radius * 0.6f, 0}, radius, -kForward, 14);
        }
        b.Panel({0, 0.004f, 0}, {width * 1.25f, 0.008f}, -kForward);
        b.Pop();
    }
    Node& clouds = day.GetScene().NewNode("CloudSystem", school::kGrounds.Middle());
    clouds.SetLocalScale(SettingsScript::kNearClouds);
    clouds.Add<MeshRenderer>(b.Build("Clouds")).CastShadows = false;
    return clouds;
}

constexpr float kSettingsTitleY = 390, kSettingsListY = -45, kSettingsListScale = 0.88f;

void AddSettingsPage(SchoolDay& day, PauseScreenScript& phone) {
    const Ui page = AddUprightPage(phone, "Settings");
    auto& settings = page->Add<SettingsScript>();
    page.Ribbon("Settings", {0, kSettingsTitleY});
    // The logic keeps the rows on its own grid, so the whole list is set a little smaller, under the title.
    const Ui list = page.Group("List", {0, kSettingsListY});
    list->SetLocalScale(kSettingsListScale);
    const Menu rows = list.List({"Particles", "Outlines", "Anti-aliasing", "Post-aliasing", "Bloom", "Low-detail from",
                                 "Draw distance", "Fog", "Shadows", "Far animations", "Frame rate"},
                                {.Top = 380, .Width = 510, .Style = text::kEntry.Sized(32).Left()});
    // A filler at 0 keeps the values in step with the row labels, which the loop also reads from
    // 1.
    settings.ValueLabels = {nullptr};
    // Value heights must match the list's rows: row 1 gives 455 - 75 = 380, the list's Top, and
    // row 11 gives -370. After the list's scale and offset these are about 289 and -371 on the
    // page, within its limits of 410.
    for (int row = 1; row < rows.Labels.Size(); ++row) {
        settings.ValueLabels.Add(
            list.Text("", {236, 455 - 75 * row}, text::kEntry.Sized(32).Colored(palette::kTeal).Right()));
    }
    settings.Highlight = rows.Cursor;
    settings.Background = day.World.Place("Background");
    settings.CloudSystem = AddCloudSystem(day);
    settings.QualityManager = AddQualityManager(day);
    settings.InputManager = phone.InputManager;
    settings.PauseScreen = phone;
    phone.Settings = settings;
    phone.Icon(PhonePage::Settings).SetAlpha(1);
}

void AddPassTimePage(SchoolDay& day, PauseScreenScript& phone) {
    const Ui page = AddUprightPage(phone, "PassTime");
    auto& pass_time = page->Add<PassTimeScript>();
    page.Ribbon("Pass Time", {0, 350});
    page.Sprite("AppPassTime", {0, 210}, Vec2(130));
    page.Text("Wait until", {0, 85}, text::kEntry);
    // The type is sized so that its digits fall under the three places of the marker.
    page.Tile({0, -60}, {480, 130});
    pass_time.TimeDisplay = page.Text("", {-192, -60}, text::kEntry.Sized(84).Left());
    // Both arrows hang on one group, so the script can move the marker between digits by moving a
    // single node.
    const Ui marker = page.Group("Highlight", {-130, -60});
    marker.Sprite("ArrowUp", {0, 86}, Vec2(56), palette::kVermilion);
    marker.Sprite("ArrowDown", {0, -86}, Vec2(56), palette::kVermilion);
    page.Text("She puts down what she carries, and stays where she stands.", {0, -220},
              text::kSmall.Top().Wrapped(460));

    pass_time.Highlight = marker.GetNode();
    pass_time.InputManager = phone.InputManager;
    day.Link(pass_time.Clock);
    phone.PassTime = pass_time;
}

}  // namespace

// The world's places must be built before this is called, since the background and the three egg
// places are looked up immediately.
void AddPhone(SchoolDay& day) {
    PauseScreenScript& phone = AddPhoneMenu(day.GetScene());
    AddSettingsPage(day, phone);
    AddPassTimePage(day, phone);
    AddMusicPage(day, phone);
    for (const char* place : {"Kitten", "Shrine", "RitualCircle"}) phone.Eggs.Add(day.World.Place(place));
    day.Link(phone.Zelvire, phone.Police, phone.Clock);
    // Uses phone.Police and phone.Zelvire, so the references requested by the Link call above must
    // be filled by the time this runs.
    day.Later([&day, &phone] {
        phone.Police->PauseScreen = phone;
        phone.ScreenBlur = Facet<ZelvireScreen>(phone.Zelvire).Blur;
        phone.PromptParent = day.The<PromptParentScript>().GetNode();
    });
}

}  // namespace zv
