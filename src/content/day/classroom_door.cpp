/*
 * Makes the place where the player goes to class and the window in which she spends study points.
 * AddClassroomDoor creates the portal, marks its spot on the floor and gives it a prompt, then has
 * AddClassWindow build the hidden lesson screen, with one row for each subject. Portal and lesson
 * hold each other, so control can pass from the door to the window and back. Subjects, ranks and
 * bars are listed from index 1, with slot 0 filled by a placeholder.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/player/prompt.h"
#include "content/ui/interface.h"
#include "crime/police/police_script.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/time/class_script.h"
#include "school/time/clock_script.h"
#include "school/time/portal_script.h"
#include "school/time/reputation_script.h"

namespace zv {
namespace {

// Holds the wording of one row. Ranks has one text for each rank, the first being for rank 1;
// subjects may have different numbers of them, as Physical has five and the others one.
struct SubjectText {
    const char* Name;
    const char* Description;
    Color Tint;
    std::vector<std::string> Ranks;
};

// The order here is the order on screen and the number of the subject. The table needs an entry
// for each number up to ClassScript::kSubjects, since AddSubjectRow reads it at number - 1.
const SubjectText kSubjects[] = {
    {"Biology",
     "How a body works, and how it stops. At 20 points you can put someone to sleep with a syringe.",
     palette::kLeaf,
     {"You know just where the needle goes. You can tranquillise a student who has followed you somewhere private."}},
    {"Chemistry",
     "What not to mix, and why. At 20 points you can tell the poison from the lab's other bottles.",
     palette::kTeal,
     {"You can read the labels now. There is a bottle in the science lab that nobody should put in a lunch box."}},
    {"Language",
     "The right word in the right ear. At 20 points your notes and your gossip carry more weight.",
     palette::kGold,
     {"You write a convincing note, in anybody's manner."}},
    {"Physical",
     "Strength and speed. Every 20 points make you a faster runner and a better fighter.",
     palette::kVermilion,
     {"You run faster, you can lift a body, and with a knife you stand a chance against a teacher.",
      "You run faster still, and hold your own longer in a struggle.", "Few of your classmates could catch you now.",
      "You run like the track team's captain, and fight like nobody's business.",
      "Nobody at this school is faster or stronger than you."}},
    {"Psychology",
     "What people feel, and how to make them feel it. At 20 points you can wear a prisoner down.",
     Color::Hex(0x8C6BB1),
     {"You know which words a person cannot bear."}},
};

constexpr Vec2 kBarSize{104, 40};
// Measured from one bar's left edge to the next, so bars 104 wide are 12 apart. Their backings are
// 8 wider, which leaves 4 between them.
constexpr float kBarSpacing = 116;

// Appends one row to four lists at once, so it must be called with rising numbers from 1, after
// slot 0 has been made in each. With five subjects the rows run from y 250 for the first, through
// 0 for the third, to -250 for the fifth.
void AddSubjectRow(ClassScript& lesson, const Ui& page, int number) {
    const SubjectText& subject = kSubjects[number - 1];
    const float y = static_cast<float>(375 - 125 * number);
    lesson.SubjectLabels.Add(page.Text(subject.Name, {-440, y}, text::kHeading.Left()));
    lesson.Desc.Add(subject.Description);
    // The placeholder at index 0 makes the rank itself the index: the text for rank 1 of Biology
    // is GradeTexts[1][1].
    lesson.GradeTexts.Add({""});
    for (const std::string& rank : subject.Ranks) lesson.GradeTexts.Last().Add(rank);

    lesson.SubjectBars.Add({nullptr});
    for (int bar = 0; bar < ClassScript::kBars; ++bar) {
        const Vec2 left(-120 + kBarSpacing * static_cast<float>(bar), y);
        page.Patch(left + Vec2(kBarSize.x / 2, 0), kBarSize + 8.0f, palette::kPaper.Shaded(0.85f));
        // The group stands at the bar's left edge and the sprite is moved right by half its width.
        // Scaling the group in x therefore fills the bar from the left instead of from its middle.
        const Ui fill = page.Group("Bar", left);
        fill.Sprite("White", {kBarSize.x / 2, 0}, kBarSize, subject.Tint);
        lesson.SubjectBars.Last().Add(fill.GetNode());
    }
}

// The window is switched off as soon as it is made and stays hidden until something activates it.
// Layers are added from back to front: backdrop, page, darkness, then the rank window.
ClassScript& AddClassWindow(const Interface& screen, const Ui& layer) {
    const Ui window = layer.Group("ClassWindow");
    auto& lesson = window->SetActive(false).Add<ClassScript>();
    lesson.InputManager = screen.InputManager;
    lesson.PromptBar = screen.PromptBar;

    window.Fade(Color::Hex(0x2C4A44));
    window.Picture("school/lesson", {}, {2400, 1080});
    const Ui page = window.Group("Page", {0, 90});
    page.Card({0, -85}, {1080, 850});
    lesson.StudyPointsLabel = page.Ribbon("STUDY POINTS: 10", {0, 355});
    // Added before the rows, so that their names and bars lie over the highlight and not under it.
    lesson.Highlight = page.Patch({}, {980, 100}, palette::kInk).GetNode();
    // Each list gets its unused slot 0 before AddSubjectRow appends to it; without this, every
    // subject would sit one index too low.
    lesson.SubjectLabels.Resize(1);
    lesson.Desc.Resize(1);
    lesson.GradeTexts.Resize(1);
    lesson.SubjectBars.Resize(1);
    for (int number = 1; number <= ClassScript::kSubjects; ++number) AddSubjectRow(lesson, page, number);
    page.Rule({0, -335}, 940);
    lesson.DescLabel = page.Text("", {0, -410}, text::kBody.Wrapped(920));

    // Comes after the page and before the rank window, so it can dim the lesson while the news of
    // a new rank stays bright.
    lesson.Darkness = window.Fade();
    const Ui rank = window.Group("GradeUpWindow");
    rank.Card({}, {900, 380});
    lesson.GradeUpName = rank.Ribbon("PSYCHOLOGY RANK UP", {0, 190}, 0, palette::kVermilion);
    rank.Sprite("Star", {0, 75}, {80, 80}, palette::kGold);
    lesson.GradeUpDesc = rank.Text("", {0, -55}, text::kEntry.Wrapped(780));
    lesson.GradeUpWindow = rank.GetNode();
    return lesson;
}

/// A ring of light on the floor, a metre below the prompt, so that she can find it.
void MarkSpot(Node& node) {
    MeshBuilder b;
    // The node is 1 above the floor, so the ring's middle is at 0.03 and its lower side, with a
    // tube 0.025 thick, at 0.005: just clear of the floor.
    b.Paint(palette::kBlossom).Glow().Torus({0, -0.97f, 0}, 0.5f, 0.025f, 24, 4);
    node.Add<MeshRenderer>(b.Build("PortalRing")).CastShadows = false;
    ParticleSettings sparkles = particles::Sparkles();
    sparkles.Area = {0.7f, 1.2f, 0.7f};
    node.AddChild("Sparkles", {0, -0.3f, 0}).Add<ParticleSystem>(sparkles);
}

}  // namespace

void AddClassroomDoor(SchoolDay& day) {
    const Interface& screen = InterfaceOf(day.GetScene());
    auto& portal = day.Add<PortalScript>("Portal");
    Node& node = portal.GetNode();
    const Vec3 place = day.World.Place("ClassPortal").Position();
    // Snaps the place to a storey of 4 and then goes up by 1, the height that MarkSpot counts on.
    // The 0.1 forgives a place up to 0.4 below its floor: y 3.7 gives floor(1.025) = 1 and so 5,
    // whereas without it the portal would land a storey lower, at 1.
    node.SetPosition(WithY(place, std::floor(place.y / 4 + 0.1f) * 4 + 1));
    MarkSpot(node);
    portal.Prompt = AddPrompt(node, {.A = "Attend Class", .Reach = 1.8f});
    portal.Teacher = day.World.Place("ScoldingTeacher");
    portal.PromptBar = screen.PromptBar;
    // This fade is added before the class window on the same layer, so the window can show above
    // the darkness.
    portal.ClassDarkness = screen.Windows.Fade(kTransparent);
    portal.Class = AddClassWindow(screen, screen.Windows);
    portal.Class->Portal = portal;
    day.Link(portal.StudentManager, portal.Reputation, portal.Zelvire, portal.Police, portal.Clock);
    day.The<StudentManagerScript>().Portal = node;
    // The camera is copied from the police script, so the copy waits until Later runs it; taken
    // here, it would keep whatever the field holds at this moment. Capturing by reference outlives
    // this function because day and portal are themselves references to longer-lived objects.
    day.Later([&] { portal.HeartbeatCamera = day.The<PoliceScript>().HeartbeatCamera; });
}

}  // namespace zv
