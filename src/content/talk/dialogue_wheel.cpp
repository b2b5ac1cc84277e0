/*
 * Builds the round menu for talking to a student and ties it to the two student figures. AddRing
 * turns a list of options into wedges, icons and texts under matching indices, and AddRings calls
 * it for the four rings; an option's place in its list is thus its number and its direction. The
 * centre is drawn after the rings, with the label and the impatience ring. Last, both figures get
 * a reference to the wheel and a talking script.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "home/phone/pause_screen_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_school.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/talk/talking_script.h"

namespace zv {
namespace {

/// Beside the student, clear of the subtitle and the touch controls.
const Vec2 kWheelPlace(290, 30);
const Vec2 kWheelSize(480, 480);
constexpr float kIconRadius = 170;

// A null Icon leaves the wedge without a picture; a Tint left out means teal.
struct Option {
    const char* Text;
    const char* Icon;
    Color Tint = palette::kTeal;
};

WheelRing AddRing(const Ui& wheel, const char* question, const std::vector<Option>& options) {
    const Ui root = wheel.Group("Ring");
    // There are wedges for sixths and quarters alone, so a list must have six or four options for
    // the wedges to close the circle.
    const char* wedge = options.size() == 6 ? "WheelSixth" : "WheelQuarter";
    // Index 0 is taken by nulls and, among the texts, by the question, so options count from 1.
    WheelRing ring{root.GetNode(), {nullptr}, {nullptr}, {question}};
    for (const Option& option : options) {
        // The count grows as the arrays below are filled, so options stand 60 degrees apart in a
        // ring of six and 90 in a ring of four.
        const float turn = 360.0f * static_cast<float>(ring.Count()) / static_cast<float>(options.size());
        const Ui segment = root.Group("Segment");
        segment.Sprite(wedge, {}, kWheelSize).GetNode().SetLocalRoll(-turn);
        // Clockwise from the top: a turn of 0 gives (0, 1) and a turn of 90 gives (1, 0), an icon
        // 170 to the right. The wedge is rolled by -turn to point the same way.
        const Vec2 outward(std::sin(turn * kDegToRad), std::cos(turn * kDegToRad));
        // The icon's node is named after its sprite, and AddRings later finds the task icon by
        // that name.
        if (option.Icon)
            segment.Sprite(option.Icon, outward * kIconRadius, {84, 84}, option.Tint).GetNode().SetName(option.Icon);
        // The same wedge again, laid over the icon with an alpha of 0: it stays invisible until
        // its colour is changed.
        Sprite& cover = segment.Sprite(wedge, {}, kWheelSize, Color::Hex(0x5A5D70, 0));
        cover.GetNode().SetLocalRoll(-turn);
        // All three arrays grow once per option, even one with no icon, so an index means the same
        // option in each.
        ring.Segment.Add(segment.GetNode());
        ring.Shadow.Add(cover);
        ring.Text.Add(option.Text);
    }
    return ring;
}

// Goodbye is fourth of six and Back third of four, which puts both at 180 degrees, the bottom of
// the wheel. Reordering a list changes both the directions and the numbers of its options.
void AddRings(DialogueWheelScript& wheel, const Ui& ui) {
    const Option goodbye{"Goodbye", "TalkGoodbye"};
    const Option back{"Back", "TalkBack", palette::kInk};
    wheel.Interaction = AddRing(ui, "Say what?",
                                {{"Apologize", "TalkApologize"},
                                 {"Compliment", "TalkCompliment", palette::kGold},
                                 {"Gossip", "TalkGossip", palette::kVermilion},
                                 goodbye,
                                 {"Task", "Task"},
                                 {"Ask a Favor", "TalkFavor"}});
    // The last option has neither text nor icon; it is there to make six, so that the ring closes
    // and the steps stay at 60 degrees.
    wheel.Club = AddRing(ui, "Ask what?",
                         {{"About the Club", "TalkClub"},
                          {"Join", "Check", palette::kLeaf},
                          {"Quit", "Cross", palette::kVermilion},
                          goodbye,
                          {"Club Activity", "Star", palette::kGold},
                          {"", nullptr}});
    wheel.Favors = AddRing(ui, "Which favor?",
                           {{"Follow Me", "TalkFollow"},
                            {"Go Away", "TalkGoAway"},
                            back,
                            {"Distract", "TalkGossip", palette::kVermilion}});
    wheel.Love = AddRing(ui, "Help how?",
                         {{"Appearance", "TalkCompliment", palette::kGold},
                          {"Court", "Heart", palette::kVermilion},
                          back,
                          {"Confess", "Blossom", palette::kBlossom}});
    // Works only once the Interaction ring is built. A second node called "Task" under the wheel
    // would make the search ambiguous.
    wheel.TaskIcon = ui->FindDescendant("Task")->Get<Sprite>();
}

}  // namespace

void AddDialogueWheel(SchoolDay& day) {
    Panel& panel = InterfaceOf(day.GetScene()).Hud.Panel("DialogueWheel", kWheelPlace);
    const Ui ui = panel;
    auto& wheel = ui->Add<DialogueWheelScript>();
    wheel.Panel = panel;
    AddRings(wheel, ui);

    ui.Sprite("Disc", {}, {204, 204}, palette::kInk);
    // Lies between two dark discs: 4 of the outer one shows around it, and the inner one, 172
    // wide, leaves a red band of 12.
    wheel.Impatience = ui.Sprite("Ring", {}, {196, 196}, palette::kVermilion);
    ui.Sprite("Disc", {}, {172, 172}, palette::kInk);
    wheel.CenterLabel = ui.Text("", {}, text::kLight.Sized(26).Wrapped(176, 110));
    ui.Hints({{Control::Move, "Aim"}, {Control::A, "Say"}}, {0, -345});
    day.Link(wheel.Zelvire, wheel.LoveManager, wheel.PauseScreen, wheel.Reputation, wheel.Clock);

    const StudentManagerScript& manager = day.The<StudentManagerScript>();
    // Both figures are used at once, not in a deferred step, so the student manager must already
    // hold them and they must carry their StudentScript.
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun}) {
        const Ref<StudentScript> student = figure->Get<StudentScript>();
        Facet<StudentSchool>(student).DialogueWheel = wheel;
        figure->Add<TalkingScript>().S = student;
    }
}

}  // namespace zv
