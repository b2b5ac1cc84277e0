/*
 * Builds the text that tells the player what is said and where she is: subtitles, notices, the
 * location card and the door box. AddCaptions creates the three groups and stores each in the
 * facet of ZelvireScript that uses it, so other code reaches them through her. The scripts are
 * given their labels here and have their remaining links filled by day.Link or from the school's
 * measurements.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/doors/location_script.h"
#include "school/time/clock_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/notifications/notification_script.h"
#include "social/subtitles/subtitle_lines.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

/// Notices are placed in thousands of canvas units.
constexpr float kNoticeUnit = 1000;
/// Her feet may be a hair below the floor that she stands on.
constexpr float kFloorMargin = 0.5f;
/// Low enough that the three notices shown at once all stay below the top of the screen.
constexpr float kNoticesY = -190;

// Makes two labels, with the event subtitle 110 units above the ordinary one, so both can be on
// screen without covering each other.
SubtitleScript& AddSubtitles(SchoolDay& day, ZelvireScript& zelvire) {
    const Ui windows = InterfaceOf(day.GetScene()).Windows;
    auto& subtitle = day.Add<SubtitleScript>("Subtitle");
    subtitle.Lines = std::make_shared<SubtitleLines>(SubtitleLines::Load());
    subtitle.Zelvire = Facet<Behaviour>(zelvire).GetNode();
    subtitle.Label = windows.Text("", {0, -430}, text::kSubtitle);
    subtitle.EventSubtitle = windows.Text("", {0, -320}, text::kSubtitle.Colored(palette::kBlossom));
    subtitle.EventSubtitle->GetNode().SetName("EventSubtitle");
    day.Link(subtitle.Jukebox);
    return subtitle;
}

Node& NoticeTemplate(Scene& scene) {
    // This scale and the one on the stack in AddNotifications cancel out: 1000 * 1/1000 = 1. A
    // notice under the stack is thus drawn at its plain size, 440 by 45, while a position of 0.05
    // moves it by 50 canvas units. A change to only one of the two would blow the notices up or
    // shrink them away.
    Node& root = scene.NewTemplate("Notification").SetLocalScale(1 / kNoticeUnit);
    auto& notice = root.Add<NotificationScript>();
    notice.Panel = root.Add<Panel>();
    const Ui card = root;
    card.Sprite("Pill", {}, {440, 45}, palette::kInk.WithAlpha(0.88f));
    notice.Icon = {card.Sprite("NoticeBell", {-190, 0}, Vec2(30), palette::kGold),
                   card.Sprite("NoticeBell", {190, 0}, Vec2(30), palette::kGold)};
    notice.Label = card.Text("", {}, text::kLight.Sized(30));
    return root;
}

NotificationManagerScript& AddNotifications(SchoolDay& day) {
    const Ui stack = day.Hud().Group("NotificationManager", {0, kNoticesY});
    stack->SetLocalScale(kNoticeUnit).Add<AudioSource>("ui_notify").WithVolume(0.6f);
    auto& manager = stack->Add<NotificationManagerScript>();
    // Notices belong under this child, which inherits the stack's scale of 1000; anywhere else the
    // template's tiny scale would leave them all but invisible.
    manager.NotificationParent = stack->AddChild("NotificationParent");
    manager.Notification = NoticeTemplate(day.GetScene());
    day.Link(manager.Zelvire, manager.Clock);
    return manager;
}

// Puts two scripts on one card: LocationScript has the upper label and the background, PanelScript
// the lower label and the door box. The door box is a separate card, so it does not fade or move
// with this one.
LocationScript& AddLocation(SchoolDay& day, Node& player) {
    Sprite& card = day.Hud().Anchored(Edge::TopLeft).Card({215, -215}, {390, 104});
    // The labels are children of the card, so fading the card takes the text along with it.
    card.FadesChildren = true;
    card.GetNode().SetName("Location");
    auto& location = card.GetNode().Add<LocationScript>();
    location.BG = card;
    location.Label = Ui(card).Text("", {0, 19}, text::kEntry.Sized(34).Within(340));

    const Ui box = day.Hud().Card({0, -630}, {520, 110});
    box->SetName("DoorBox");
    auto& panel = card.GetNode().Add<PanelScript>();
    panel.DoorBox = box->Add<DoorBoxScript>();
    panel.DoorBox->Label = box.Text("", {0, 22}, text::kEntry);
    panel.BuildingLabel = Ui(card).Text("", {0, -19}, text::kSmall.Colored(palette::kTeal).Within(350));
    panel.Player = player;
    panel.StairsZ = school::kStairsZ;
    panel.PracticeBuildingZ = school::kPracticeBuildingZ;
    // Each limit is a whole number of storeys less the margin of 0.5. Feet at 0.1 below the second
    // storey's height are therefore still above Floor2Height, while someone partway up the stairs
    // is not.
    panel.Floor1Height = school::kStorey - kFloorMargin;
    panel.Floor2Height = 2 * school::kStorey - kFloorMargin;
    panel.Floor3Height = 3 * school::kStorey - kFloorMargin;
    return location;
}

}  // namespace

void AddCaptions(SchoolDay& day) {
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    Facet<ZelvireSchool>(zelvire).Subtitle = AddSubtitles(day, zelvire);
    Facet<ZelvireSchool>(zelvire).NotificationManager = AddNotifications(day);
    Facet<ZelvireScreen>(zelvire).Location = AddLocation(day, Facet<Behaviour>(zelvire).GetNode());
}

}  // namespace zv
