// Pose mode's window at the right of the screen, its marker at her feet, and each student's poseable bones.

#include "content/day/pose_window.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/student_figure.h"
#include "engine/render/particle_system.h"
#include "modes/pose/bone_sets_script.h"
#include "modes/pose/pose_mode_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

// The highlight's local y is 350 less 50 for each row, so the rows lie on that grid.
constexpr float kFirstRowY = 300, kRowStep = 50;
constexpr Vec2 kWindowSize{560, 880};
// At the right of a 16:9 screen and beyond, drawn smaller so that it fits between the clock card above and the heart
// monitor below; with the on-screen controls it shrinks towards the middle, clear of them.
constexpr float kFit = 0.8f;
constexpr Vec2 kWindowAt{675, -25};
constexpr float kHeaderY = 440, kRowsY = 45, kRowsLeft = -235, kWarningY = -60;
constexpr float kSpan = 2 * (kWindowAt.x + kFit * kWindowSize.x / 2 + 20);
/// In front of her feet, where "Re-Position" puts the student.
const Vec3 kMarkerOffset{0, 0.05f, 1};

constexpr std::string_view kStockingNames[] = {"Black",  "Red",        "Yellow", "Green", "Cyan",   "Blue",
                                               "Purple", "ShortGreen", "Rinaka", "Ziri",  "Virezi", "Loose"};

void AddSet(Array<Ref<Node>>& set, const Figure& figure, std::initializer_list<Bone> bones) {
    set = {{}};
    for (const Bone bone : bones) set.Add(figure[bone]);
}

/// A run of bones in the skeleton's own order.
void AddRun(Array<Ref<Node>>& set, const Figure& figure, Bone first, int count) {
    set = {{}};
    for (int step = 0; step < count; ++step) set.Add(figure[first + step]);
}

void AddWarning(PoseModeScript& pose, Ui page) {
    const Ui warning = page.Group("Warning", {0, kWarningY});
    warning.Patch({}, {500, 150}, palette::kBlossom.WithAlpha(0.55f));
    warning.Text("Stop the student's animation before posing: a playing clip moves the bones back.", {0, 8},
                 text::kSmall.Sized(24).Wrapped(460).Colored(palette::kInk));
    warning.Text("Changes last until the day ends.", {0, -50}, text::kSmall.Sized(20).Colored(palette::kTeal));
    pose.Warning = warning.GetNode();
}

void AddMarker(PoseModeScript& pose, Node& zelvire) {
    ParticleSettings sparkles = particles::Sparkles();
    sparkles.PlayOnEnable = false;
    sparkles.EmissionEnabled = false;
    sparkles.EmissionRate = 40;
    sparkles.Area = {0.5f, 0.05f, 0.5f};
    sparkles.Speed = 0.4f;
    sparkles.StartColor = palette::kGold;
    pose.Marker = zelvire.AddChild("PoseMarker", kMarkerOffset).Add<ParticleSystem>(sparkles);
}

}  // namespace

BoneSetsScript& AddBoneSets(const StudentFigure& figure) {
    auto& sets = figure.Root->Add<BoneSetsScript>();
    AddSet(sets.BoneSet1, figure,
           {Bone::Hips, Bone::Spine, Bone::Spine1, Bone::Spine2, Bone::Spine3, Bone::Neck, Bone::Head});
    AddSet(sets.BoneSet2, figure, {Bone::RightUpLeg, Bone::RightLeg, Bone::RightFoot, Bone::RightToes});
    AddSet(sets.BoneSet3, figure, {Bone::LeftUpLeg, Bone::LeftLeg, Bone::LeftFoot, Bone::LeftToes});
    AddSet(sets.BoneSet4, figure, {Bone::RightShoulder, Bone::RightArm, Bone::RightForeArm, Bone::RightHand});
    AddSet(sets.BoneSet5, figure, {Bone::LeftShoulder, Bone::LeftArm, Bone::LeftForeArm, Bone::LeftHand});
    constexpr int kFingerBones = 15, kHairBones = 16;
    AddRun(sets.BoneSet6, figure, Bone::RightHandPinky1, kFingerBones);
    AddRun(sets.BoneSet7, figure, Bone::LeftHandPinky1, kFingerBones);
    AddSet(sets.BoneSet8, figure, {Bone::RightEye, Bone::LeftEye, Bone::RightEyebrow, Bone::LeftEyebrow, Bone::Jaw});
    AddRun(sets.BoneSet9, figure, Bone::FrontHair1, kHairBones);
    // Every figure starts at rest, so no limb is given a starting place and `Head` stays empty.
    return sets;
}

void AddPoseMode(SchoolDay& day) {
    const Interface& screen = InterfaceOf(day.GetScene());
    const Ui fit = screen.Windows.ClearOfTouch(kSpan).Group("PoseModeFit");
    fit->SetLocalScale(kFit);
    const Ui side = fit.Group("PoseModeWindow", kWindowAt / kFit);
    auto& pose = side->Add<PoseModeScript>();
    Panel& window = side.Window("", {}, kWindowSize);
    pose.Panel = window;
    const Ui page = window;
    pose.HeaderLabel = page.Ribbon("Choose Action", {0, kHeaderY}, 440);
    const Ui rows = page.Group("Rows", {0, kRowsY});
    pose.Highlight = rows.Cursor({0, kFirstRowY}, {510, kRowStep - 6});
    pose.OptionLabels = {{}};
    for (int row = 1; row <= PoseModeScript::kRows; ++row) {
        pose.OptionLabels.Add(rows.Text("", {kRowsLeft, kFirstRowY - kRowStep * static_cast<float>(row - 1)},
                                        text::kEntry.Sized(26).Left().Within(470)));
    }
    AddWarning(pose, page);
    for (const std::string_view name : kStockingNames) pose.StockingNames.Add(std::string(name));
    pose.InputManager = screen.InputManager;
    pose.PromptBar = screen.PromptBar;
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    pose.Zelvire = zelvire;
    AddMarker(pose, Facet<Behaviour>(zelvire).GetNode());
    day.Later([&day, &pose] { day.The<StudentManagerScript>().PoseMode = pose; });
}

}  // namespace zv
