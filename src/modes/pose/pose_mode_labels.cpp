/*
 * Draws the pose window's lists and keeps its cursor in range. UpdateLabels looks at which mode
 * flag is set, writes that list's rows and sets Limit to their number; UpdateHighlight then fits
 * Selected, and for animations Offset, to that Limit and moves the bar. So after a change of list
 * the labels must be written before the highlight is placed. Row numbers here are also what the
 * input handlers switch on, so a moved row has to move there as well.
 */
#include <fmt/format.h>

#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "modes/pose/pose_mode_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_identity.h"

namespace zv {
namespace {

constexpr float kHighlightTop = 350, kRowStep = 50;
constexpr int kHairRegion = 10, kClothingRow = 3, kStockingsRow = 11;

constexpr std::string_view kActions[] = {"Pose", "Re-Position", "Customize Appearance", "Perform Animation",
                                         "Stop Animation"};
constexpr std::string_view kRegionNames[] = {"Root",     "Spine",         "Right Leg",    "Left Leg", "Right Arm",
                                             "Left Arm", "Right Fingers", "Left Fingers", "Face",     "Hair"};
constexpr std::string_view kPoseRows[] = {"Position X", "Position Y", "Position Z", "Rotation X", "Rotation Y",
                                          "Rotation Z", "Scale X",    "Scale Y",    "Scale Z"};

// Row n of each bone list stands for element n of its bone set. ChooseBone uses the chosen row
// directly as the index, so a reordered name would lead to another bone.
constexpr std::string_view kSpine[] = {"Hips", "Spine 1", "Spine 2", "Spine 3", "Spine 4", "Neck", "Head"};
constexpr std::string_view kRightLeg[] = {"Right Leg", "Right Knee", "Right Foot", "Right Toe"};
constexpr std::string_view kLeftLeg[] = {"Left Leg", "Left Knee", "Left Foot", "Left Toe"};
constexpr std::string_view kRightArm[] = {"Right Clavicle", "Right Arm", "Right Elbow", "Right Wrist"};
constexpr std::string_view kLeftArm[] = {"Left Clavicle", "Left Arm", "Left Elbow", "Left Wrist"};
constexpr std::string_view kRightFingers[] = {"Right Pinky 1",  "Right Pinky 2", "Right Pinky 3",  "Right Ring 1",
                                              "Right Ring 2",   "Right Ring 3",  "Right Middle 1", "Right Middle 2",
                                              "Right Middle 3", "Right Index 1", "Right Index 2",  "Right Index 3",
                                              "Right Thumb 1",  "Right Thumb 2", "Right Thumb 3"};
constexpr std::string_view kLeftFingers[] = {"Left Pinky 1",  "Left Pinky 2", "Left Pinky 3",  "Left Ring 1",
                                             "Left Ring 2",   "Left Ring 3",  "Left Middle 1", "Left Middle 2",
                                             "Left Middle 3", "Left Index 1", "Left Index 2",  "Left Index 3",
                                             "Left Thumb 1",  "Left Thumb 2", "Left Thumb 3"};
constexpr std::string_view kFace[] = {"Right Eye", "Left Eye", "Right Eyebrow", "Left Eyebrow", "Jaw"};
constexpr std::string_view kHair[] = {"Front Hair 1",    "Front Hair 2",   "Front Hair 3",   "Back Hair 1",
                                      "Back Hair 2",     "Back Hair 3",    "Right Hair 1",   "Right Hair 2",
                                      "Right Hair 3",    "Left Hair 1",    "Left Hair 2",    "Left Hair 3",
                                      "Right Hair Lock", "Right Hair Tip", "Left Hair Lock", "Left Hair Tip"};

/// The bone names of regions 2 to 10, in the order of the student's bone sets.
constexpr std::span<const std::string_view> kBoneNames[] = {kSpine,        kRightLeg,    kLeftLeg, kRightArm, kLeftArm,
                                                            kRightFingers, kLeftFingers, kFace,    kHair};

// The plain "{}" format gives the fewest digits that read back as the same float, so 127.5 shows
// without trailing zeros.
std::string Shortest(float value) {
    return fmt::format("{}", value);
}

}  // namespace

std::span<const std::string_view> PoseModeScript::BoneNames(int region) {
    // Region 1, the root, has no list, as it is posed through the student's own node; asking for
    // it throws. Region 2 is element 0 and region 10 is element 8.
    if (region < 2 || region > kRegions) throw Error("Region {} has no bones.", region);
    return kBoneNames[region - 2];
}

void PoseModeScript::Write(int row, std::string text, bool dimmed) {
    Label& label = *OptionLabels[row];
    label.Text = std::move(text);
    // The alpha is more than looks: Dimmed reads it back to tell whether a row may be chosen, so
    // kDimmed must differ from 1.
    label.SetAlpha(dimmed ? kDimmed : 1);
}

bool PoseModeScript::Dimmed(int row) const {
    return OptionLabels[row]->Alpha() != 1;
}

void PoseModeScript::UpdateLabels() {
    // Blanking each row also restores its alpha to 1, so a row dimmed in the last list doesn't
    // stay dimmed in this one.
    for (int row = 1; row < OptionLabels.Size(); ++row) Write(row, "");
    Warning->SetActive(false);
    const bool male = Facet<StudentIdentity>(Student).Male;
    // The flags are tried in this order and the first one set wins, so a handler that opens a list
    // must also clear its own flag.
    if (ChoosingAction) {
        Warning->SetActive(true);
        HeaderLabel->Text = "Choose Action";
        for (int row = 1; const std::string_view text : kActions) Write(row++, std::string(text));
        Limit = std::size(kActions);
    } else if (ChoosingBodyRegion) {
        HeaderLabel->Text = "Choose Body Region";
        for (int row = 1; const std::string_view text : kRegionNames) {
            // The row is stepped on its own line because it is used twice in this call, and the
            // order in which arguments are evaluated isn't fixed.
            Write(row, std::string(text), row == kHairRegion && male);
            ++row;
        }
        Limit = kRegions;
    } else if (ChoosingBone) {
        HeaderLabel->Text = "Choose Bone";
        const std::span<const std::string_view> names = BoneNames(Region);
        for (int row = 1; const std::string_view text : names) Write(row++, std::string(text));
        // The cursor's range comes from the names, not from the bones, so a bone set needs an
        // element for each name.
        Limit = static_cast<int>(names.size());
    } else if (Posing) {
        HeaderLabel->Text = "Pose Bone";
        for (int row = 1; const std::string_view text : kPoseRows) Write(row++, std::string(text));
        Write(10, fmt::format("Degree of Change: {}", Degree));
        Write(11, "Reset");
        Limit = 11;
    } else if (Customizing) {
        HeaderLabel->Text = "Customize";
        WriteCustomizeRows();
        Limit = 12;
    } else if (Animating) {
        HeaderLabel->Text = "Choose Animation";
        // Fewer clips than rows make a short list that never scrolls.
        Limit = std::min(kRows, AnimID);
        // A place kept from a longer list, another student's or an earlier one, starts this list from its top.
        if (Offset < 0 || Offset > AnimID - Limit) Offset = 0;
        // Elements count from 1, like rows. With 40 clips and Offset 24, rows 1 to 16 show clips
        // 25 to 40, the first marked (25/40).
        for (int row = 1; row <= Limit; ++row) {
            Write(row, fmt::format("({}/{}) {}", Offset + row, AnimID, AnimationArray[Offset + row]));
        }
    }
}

void PoseModeScript::WriteCustomizeRows() {
    const bool male = Facet<StudentIdentity>(Student).Male;
    const CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    // A student may lack a hair renderer, and a default colour is shown then. The right eye's
    // renderer has to exist, and its tint speaks for both eyes.
    const Color hair = looks.HairRenderer ? looks.HairRenderer->GetMaterial().Tint : Color{};
    const Color eye = looks.RightEyeRenderer->GetMaterial().Tint;
    Write(1, fmt::format("Hairstyle: {}", looks.Hairstyle));
    Write(2, fmt::format("Accessory: {}", looks.Accessory));
    Write(kClothingRow, fmt::format("Clothing: {}", static_cast<int>(Facet<StudentClothes>(Student).Schoolwear)), male);
    // Tints run from 0 to 1 and are shown on a scale of 255, the same scale on which StepColor
    // counts its steps.
    Write(4, "Hair R: " + Shortest(hair.r * 255));
    Write(5, "Hair G: " + Shortest(hair.g * 255));
    Write(6, "Hair B: " + Shortest(hair.b * 255));
    Write(7, "Eye R: " + Shortest(eye.r * 255));
    Write(8, "Eye G: " + Shortest(eye.g * 255));
    Write(9, "Eye B: " + Shortest(eye.b * 255));
    Write(10, fmt::format("Degree of Change: {}", Degree));
    Write(kStockingsRow, "Stockings: " + looks.Stockings, male);
    Write(12, fmt::format("Blood: {}", Facet<StudentBody>(Student).LiquidProjector->IsEnabled() ? "True" : "False"));
}

// Callers change Selected or Offset freely and rely on this to bring them back into range. Fixed
// lists wrap the cursor; the animation list scrolls under it.
void PoseModeScript::UpdateHighlight() {
    if (!Animating) {
        Selected = WrapCursor(Selected, 1, Limit);
    } else {
        // Stepping off the last row keeps the cursor there and moves the list: with Offset 0, row
        // 17 becomes row 16 with Offset 1, which is still clip 17.
        if (Selected > Limit) {
            Selected = Limit;
            ++Offset;
        } else if (Selected < 1) {
            Selected = 1;
            --Offset;
        }
        // Leaving either end of the list jumps to the other. With 40 clips and 16 rows Offset may
        // be 0 to 24: -1 becomes 24 with the cursor on clip 40, and 25 becomes 0 with the cursor
        // on clip 1. Page jumps pass through the same test, so 16 + 16 = 32 also returns to the
        // top.
        if (Offset < 0) {
            Offset = AnimID - Limit;
            Selected = Limit;
        } else if (Offset > AnimID - Limit) {
            Offset = 0;
            Selected = 1;
        }
        // The rows' text depends on Offset, so it is written again after each move; in the other
        // lists only the bar moves.
        UpdateLabels();
    }
    // Row 1 lies at 300 and row 16 at -450.
    Highlight->SetLocalY(kHighlightTop - kRowStep * static_cast<float>(Selected));
}

}  // namespace zv
