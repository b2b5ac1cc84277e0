/*
 * Loads a file of poses and then, in LateUpdate, writes a blend of two neighbouring poses onto the
 * bones. StartCustomAnimation has to come first: it fills poses_, Bones and FileLines together and
 * rewinds to the first pose. From then on LateUpdate moves xAnim forward by elapsed time, Length
 * turns a pose's speed line into seconds, and Show does the blending. Pose numbers count from 1,
 * while poses_ counts from 0.
 */
#include "modding/editor/custom_animation.h"

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/editor/editor_names.h"
#include "modding/editor/folder_names.h"
#include "modding/editor/pose_mod.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

constexpr std::string_view kAnimations = "PoseMode/CustomAnimations/";
constexpr int kBoneLines = static_cast<int>(editor::kBones.size());
// One speed line and 29 bone lines make 30, so the speeds stand at indices 1, 31, 61 and so on.
constexpr int kBlockLines = kBoneLines + 1;

}  // namespace

void qz_CustomAnimation::StartCustomAnimation(std::string_view CustomAnimationFile) {
    if (!editor::StaysBelow(CustomAnimationFile)) {
        throw Error("The animation \"{}\" lies outside its folder.", CustomAnimationFile);
    }
    if (!Character) throw Error("The animation has no character to play on.");
    const std::string path = fmt::format("{}{}.txt", kAnimations, CustomAnimationFile);
    const std::optional<std::string> text = Assets::Read(path);
    if (!text) throw Error("There is no animation file {}.", path);
    std::vector<std::string> lines = TextLines(*text);
    const std::optional<int> count = lines.empty() ? std::nullopt : ParseInt(lines[0]);
    if (!count || *count < 1) throw Error("{} does not begin with its number of poses.", path);
    // Two poses need 1 + 2 * 30 = 61 lines. The checks that throw all come before poses_ is
    // touched, so a refused file leaves a running animation as it was.
    if (std::ssize(lines) < 1 + *count * kBlockLines) throw Error("{} is shorter than its {} poses.", path, *count);

    poses_.assign(*count, {});
    for (int pose = 0; pose < *count; ++pose) {
        for (int bone = 0; bone < kBoneLines; ++bone) {
            try {
                // For the second pose (pose 1) and bone 0 this is index 2 + 30 = 32, just after
                // the speed line at 31.
                poses_[pose].emplace_back(TransformLine::Read(lines[2 + pose * kBlockLines + bone]));
            } catch (const Error&) {
                // A damaged line leaves its bone to the clip.
                poses_[pose].emplace_back();
            }
        }
    }
    Node& figure = Facet<Behaviour>(Character).GetNode();
    Bones = Array<Ref<Node>>();
    for (std::string_view name : editor::kBones) Bones.Add(qz_PoseMod::FindBone(figure, name));

    FileLines = Array<std::string>(lines);
    Poses = *count;
    Animate = true;
    xAnim = 1;
    Current = 1;
    qz_AnimTimeCur = 0;
    SetEnabled(true);
}

float qz_CustomAnimation::Length(int pose) const {
    // A speed of 90 gives 1.5 seconds. The result is above zero for any input, which the loop in
    // LateUpdate needs in order to end.
    const std::optional<int> frames = ParseInt(FileLines[1 + (pose - 1) * kBlockLines]);
    return frames && *frames > 0 ? static_cast<float>(*frames) / kFramesPerSecond : 1;
}

void qz_CustomAnimation::LateUpdate() {
    if (!Animate || poses_.empty()) return;
    if (std::exchange(Load, false)) qz_AnimTimeCur = 0;
    Current = 1 + (xAnim - 1) * kBlockLines;
    speed = ParseInt(FileLines[Current]).value_or(0);
    qz_AnimTimeCur += Time::Delta();
    // A long frame may pass several poses. The remainder carries over: 0.6 s into a pose of 0.5 s
    // becomes 0.1 s into the next.
    while (qz_AnimTimeCur >= Length(xAnim)) {
        qz_AnimTimeCur -= Length(xAnim);
        if (xAnim < Poses) {
            ++xAnim;
        } else if (Loop) {
            xAnim = 1;
        } else {
            // It ends on its last pose, and the clips have the figure again.
            Show(Poses, Poses, 1);
            Animate = false;
            SetEnabled(false);
            return;
        }
    }
    Current = 1 + (xAnim - 1) * kBlockLines;
    // Without Loop the last pose blends with itself, so it is held still for its own length before
    // the end.
    const int next = xAnim < Poses ? xAnim + 1 : (Loop ? 1 : Poses);
    Show(xAnim, next, qz_AnimTimeCur / Length(xAnim));
}

void qz_CustomAnimation::Show(int from, int to, float share) {
    x = 0;
    for (int bone = 0; bone < kBoneLines; ++bone) {
        const std::optional<TransformLine>& a = poses_[from - 1][bone];
        const std::optional<TransformLine>& b = poses_[to - 1][bone];
        // A bone is moved only if the figure has it and both poses have a readable line for it; x
        // counts those moved.
        if (!Bones[bone] || !a || !b) continue;
        Bones[bone]->SetLocalRotation(Slerp(a->Rotation, b->Rotation, share));
        Bones[bone]->SetLocalScale(Lerp(a->Scale, b->Scale, share));
        Bones[bone]->SetLocalPosition(Lerp(a->Position, b->Position, share));
        ++x;
    }
}

}  // namespace zv
