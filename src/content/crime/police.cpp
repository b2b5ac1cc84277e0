/*
 * Sets up what follows a crime: the countdown to the police's arrival with its evidence icons, the
 * result lines, and the end-of-day account. AddPolice creates the PoliceScript first, since the
 * helpers fill in its references. The countdown goes on the HUD, the other screens on the overlay,
 * where results and account start inactive. References to other scripts are left to Link, and two
 * cameras are looked up later by name.
 */
#include "content/crime/account_page.h"
#include "content/crime/ending_screens.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/police/end_of_day_script.h"
#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/tween.h"
#include "home/phone/pause_screen_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/counselor_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr Color kBeaconBlue = Color::Hex(0x4D8FE0);

// Blue's offset equals one sweep of 0.45 s, so the two lights pulse in opposition: red is
// brightest when blue is dimmest.
void AddBeacons(const Ui& parent, Vec2 at, float apart, float size) {
    for (const float side : {-1.0f, 1.0f}) {
        parent.Sprite("Glow", at + Vec2(side * apart / 2, 0), Vec2(size), side < 0 ? palette::kVermilion : kBeaconBlue)
            .GetNode()
            .Add<Tween>(Tween::Alpha, Vec3(0.1f), Vec3(0.95f), 0.45f, Tween::PingPong, side < 0 ? 0 : -0.45f);
    }
}

void AddCountdown(PoliceScript& police, const Ui& hud) {
    const Ui panel = hud.Anchored(Edge::TopLeft).Group("PolicePanel");
    police.Panel = panel.GetNode();
    const Ui card = panel.Group("Icons", {138, -340});
    police.Icons = card.GetNode();
    card->Add<AudioSource>("police_siren").Playing();
    card.DarkCard({}, {236, 370});
    AddBeacons(card, {0, 142}, 184, 52);
    card.Text("POLICE", {0, 142}, text::kLight.Sized(30));
    police.TimeLabel = card.Text("", {0, 92}, text::kDigits.Sized(58).Colored(palette::kPaper));

    // Each pair holds a reference to a field of `police`, so assigning `tick` in the loop sets
    // that field, even though the array is const.
    const std::pair<Ref<Sprite>&, const char*> evidence[] = {
        {police.BloodIcon, "EvidenceBlood"},   {police.UniformIcon, "EvidenceUniform"},
        {police.WeaponIcon, "EvidenceWeapon"}, {police.CorpseIcon, "EvidenceCorpse"},
        {police.PartsIcon, "EvidenceParts"},   {police.SanityIcon, "EvidenceSanity"}};
    for (int i = 0; const auto& [tick, drawing] : evidence) {
        // Two columns, three rows, by whole-number division: index 3, the corpse, gets x 44 and y
        // 20 - 70 = -50.
        const Vec2 at{i % 2 ? 44 : -56, 20 - 70 * (i / 2)};
        card.Sprite(drawing, at, {62, 62});
        tick = card.Sprite("No", at + Vec2(32, -14), {36, 36});
        ++i;
    }
}

void AddResults(PoliceScript& police, const Ui& overlay) {
    const Ui results = overlay.Group("Results");
    results->SetActive(false);
    // Five lines, 145 apart, from 320 down to -260. The small diamonds sit 72 above their line,
    // about halfway to the one before.
    for (int i = 0; i < 5; ++i) {
        Label& line = results.Text("", {0, 320 - 145 * i}, text::kLight.Sized(38).Wrapped(1300, 110));
        // Each line brings its ornament with it.
        line.FadesChildren = true;
        // The ornament is a child of the label, which is what lets it fade along.
        Ui(line).Sprite(i == 0 ? "Blossom" : "Diamond", {0, i == 0 ? 110 : 72}, Vec2(i == 0 ? 64 : 14),
                        i == 0 ? kWhite : palette::kVermilion);
        police.ResultsLabels.Add(line);
    }
    police.ContinueButton = results.Glyph(Control::A, {-90, -420});
    police.ContinueLabel = results.Text("Continue", {-48, -420}, text::kLight.Left());
}

void AddAccount(SchoolDay& day, const Ui& overlay) {
    const Ui page = overlay.Group("EndOfDay");
    page->SetActive(false);
    auto& account = page->Add<EndOfDayScript>();
    account.Music = page->Add<AudioSource>("music/inquiry").Looping();
    AddDistantEars(page.GetNode());

    page.Fade(kNightInk);
    auto& layout = page->Add<AccountPage>();
    // Starts with the night sky; the list below holds all three, with day at 0, dusk at 1 and
    // night at 2, and layout code that picks by index depends on that order.
    layout.Sky = page.Picture("crime/school-at-night", {}, {2400, 1080});
    for (const char* sky : {"crime/school-by-day", "crime/school-at-dusk", "crime/school-at-night"})
        layout.Skies.Add(Texture::Named(sky));
    layout.Card = page.Card({0, 60}, {1240, 560});
    const Ui badge = page.Group("Badge", {0, 345});
    badge.Sprite("Disc", {}, {176, 176}, palette::kInk);
    badge.Sprite("Disc", {}, {164, 164}, palette::kTeal);
    account.Emblem = badge.Sprite("EvidenceSiren", {}, {124, 124});
    layout.Badge = badge.GetNode();
    // Script and layout share one text, so what the script writes is what the layout arranges.
    account.Label = layout.Paragraph = page.Text("", {0, 30}, text::kEntry.Sized(42).Wrapped(1100, 430));
    day.Link(layout.Clock);
    page.Hints({{Control::A, "Continue"}}, {0, -470});
    // Added after everything else on the page, so that it can cover the whole of it, unlike the
    // first fade, which is the background.
    account.EndOfDayDarkness = page.Fade();

    // Reads the camera right away, so her screen facet must have its MainCamera before AddPolice
    // runs.
    account.MainCamera = Facet<ZelvireScreen>(day.The<ZelvireScript>()).MainCamera->GetNode();
    day.Link(account.StudentManager, account.Heartbroken, account.Reputation, account.Zelvire, account.Police,
             account.JSON, account.WeaponManager, account.Counselor, account.TranqCase);
}

}  // namespace

void AddPolice(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& police = day.Add<PoliceScript>("Police");
    police.BloodParent = scene.NewNode("BloodParent");
    Facet<ZelvireSchool>(day.The<ZelvireScript>()).Police = police;
    AddCountdown(police, day.Hud());

    const Ui overlay = InterfaceOf(scene).Overlay;
    // Comes before the results, so that they appear on top of the darkness and not under it.
    police.Darkness = overlay.Fade(kTransparent);
    AddResults(police, overlay);
    AddAccount(day, overlay);
    AddGameOverScreen(day);

    // EndOfDay can be linked now because AddAccount has made it.
    day.Link(police.StudentManager, police.Heartbroken, police.Reputation, police.EndOfDay, police.Zelvire,
             police.Clock, police.Jukebox, police.PauseScreen);
    // Looked up by name once setup has moved on, so this does not depend on the cameras being made
    // before the police.
    day.Later([&] {
        police.HeartbeatCamera = scene.Find("HeartbeatCamera");
        police.DetectionCamera = scene.Find("DetectionCamera");
    });
}

}  // namespace zv
