#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "modding/editor/fwd.h"
#include "modding/editor/transform_line.h"
#include "school/fwd.h"

namespace zv {

class Node;

/// Plays a file of poses on a student's bones, easing from each pose to the next.
///
/// "PoseMode/CustomAnimations/" + name + ".txt": the number of poses, then for each pose its speed (its length in
/// frames of 1/60 s; 0 or less is one second) and one transform line for each bone of the editor's bone list, in
/// that order.
class qz_CustomAnimation : public Behaviour {
public:
    static constexpr int kFramesPerSecond = 60;

    Ref<qz_PoseMod> PoseMod;
    Ref<StudentScript> Character;
    /// The bones of the editor's list on `Character`, in its order; empty where the figure has none of that name.
    Array<Ref<Node>> Bones;
    /// Unused by the playback; kept for scripts.
    Array<Ref<Node>> Fade, Next;
    Array<std::string> FileLines;
    int x = 0;
    /// The pose being left, from 1.
    int xAnim = 0;
    int Poses = 0;
    /// The line of that pose's speed.
    int Current = 0;
    int speed = 0;
    bool Animate = false;
    bool Loop = false;
    /// Starts the present pose afresh.
    bool Load = false;
    /// Seconds into the present pose.
    float qz_AnimTimeCur = 0;

    /// Throws on a name outside the folder, a file that can't be read or that is shorter than its count of poses
    /// says, or no `Character`.
    void StartCustomAnimation(std::string_view CustomAnimationFile);
    void LateUpdate() override;

private:
    /// The pose's length in seconds.
    float Length(int pose) const;
    void Show(int from, int to, float share);

    /// By pose from 0, then by bone.
    std::vector<std::vector<std::optional<TransformLine>>> poses_;
};

}  // namespace zv
