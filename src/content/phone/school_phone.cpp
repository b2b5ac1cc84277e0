#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/phone/phone_menu.h"
#include "content/ui/interface.h"
#include "crime/police/police_script.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "home/phone/pass_time_script.h"
#include "home/phone/quality_manager_script.h"
#include "home/phone/settings_script.h"
#include "player/prompts/prompt_parent_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

QualityManagerScript& AddQualityManager(SchoolDay& day) {
    auto& quality = day.Add<QualityManagerScript>("QualityManager");
    day.Link(quality.StudentManager, quality.Zelvire);
    day.Later([&day, &quality] {
        constexpr std::pair<const char*, float> kRates[] = {{"GroveBlossoms", 100}, {"AvenueBlossoms", 1000},
                                                            {"PlazaBlossoms", 400}, {"MythBlossoms", 100},
                                                            {"BathSteam", 100},     {"FountainSpray", 100}};
        for (const auto& [places, rate] : kRates) {
            for (const Ref<Node>& place : day.World.Places(places))
                quality.Emitters.Add({place->Get<ParticleSystem>(), rate});
        }
        Node& eye = day.The<ZelvireScript>().MainCamera->GetNode();
        quality.BloomEffect = eye.Get<Bloom>();
        quality.PostAliasing = eye.Add<PostAntiAliasing>();
        quality.Sun = day.The<ClockScript>().MainLight;
        day.The<StudentManagerScript>().QualityManager = quality;
    });
    return quality;
}

void AddSettingsPage(SchoolDay& day, PauseScreenScript& phone) {
    const Ui page = AddUprightPage(phone, "Settings");
    auto& settings = page->Add<SettingsScript>();
    const Menu rows = page.List({"Particles", "Outlines", "Anti-aliasing", "Post-aliasing", "Bloom", "Low-detail from",
                                 "Draw distance", "Fog", "Shadows", "Far animations", "Frame rate"},
                                {.Top = 380, .Width = 510, .Style = text::kEntry.Sized(32).Left()});
    settings.ValueLabels = {nullptr};
    for (int row = 1; row < rows.Labels.Size(); ++row) {
        settings.ValueLabels.Add(
            page.Text("", {236, 455 - 75 * row}, text::kEntry.Sized(32).Colored(palette::kTeal).Right()));
    }
    settings.Highlight = rows.Cursor;
    settings.Background = day.World.Place("Background");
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

void AddPhone(SchoolDay& day) {
    PauseScreenScript& phone = AddPhoneMenu(day.GetScene());
    AddSettingsPage(day, phone);
    AddPassTimePage(day, phone);
    for (const char* place : {"Kitten", "Shrine", "RitualCircle"}) phone.Eggs.Add(day.World.Place(place));
    day.Link(phone.Zelvire, phone.Police, phone.Clock);
    day.Later([&day, &phone] {
        phone.Police->PauseScreen = phone;
        phone.ScreenBlur = phone.Zelvire->Blur;
        phone.PromptParent = day.The<PromptParentScript>().GetNode();
    });
}

}  // namespace zv
