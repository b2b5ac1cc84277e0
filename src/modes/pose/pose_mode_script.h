#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The pose window on one student: it moves, turns and scales the student or one of its bones, puts it elsewhere,
/// changes its looks and plays its clips. It reopens in the state it was left in.
class PoseModeScript : public Behaviour {
public:
    /// Rows of the longest list; the animation list shows at most this many clips at once.
    static constexpr int kRows = 16;
    static constexpr int kRegions = 10;
    static constexpr int kMostDegree = 10;

    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ParticleSystem, Marker);
    Ref<StudentScript> Student;
    WIRED(ZelvireScript, Zelvire);
    WIRED(Panel, Panel);
    /// From row 1; row 0 is never written.
    Array<Ref<Label>> OptionLabels;
    WIRED(Label, HeaderLabel);
    WIRED(Node, Highlight);
    Ref<Node> Bone;
    WIRED(Node, Warning);

    bool ChoosingBodyRegion = false;
    bool ChoosingAction = true;
    bool ChoosingBone = false;
    bool Customizing = false;
    bool Animating = false;
    bool Placing = false;
    bool Posing = false;
    bool Show = false;

    int Selected = 1;
    int Region = 1;
    /// The number of clips in `AnimationArray`.
    int AnimID = 1;
    int Degree = 1;
    int Offset = 0;
    int Limit = 0;
    int Value = 0;
    Array<std::string> StockingNames;
    int StockingID = 0;
    /// The student's clip names, from element 1.
    Array<std::string> AnimationArray;

    void Start() override;
    void Update() override;

    void UpdateLabels();
    void UpdateHighlight();
    void Exit();
    void RememberPose();
    void ResetPose();
    void CalculateValue();
    void CapColors();
    void CreateAnimationArray();
    /// The names of the rows of a region 2..10, in the order of its bone set.
    static std::span<const std::string_view> BoneNames(int region);

private:
    void Close();
    void ChooseAction();
    void ChooseBodyRegion();
    void ChooseBone();
    void PoseBone();
    void Customize();
    void Animate();
    void BeginPlacing();
    void Place();
    /// Ends a list with the new one's labels and its first row chosen.
    void Tail();
    void StepDegree();
    void StepHairstyle();
    void StepAccessory();
    void StepSchoolwear();
    void StepColor(int row);
    void StepStockings();
    void ToggleBlood();
    /// The rows of the list now shown; every row past them is left empty.
    void WriteRows();
    void WriteCustomizeRows();
    void WriteAnimationRows();
    void Write(int row, std::string text, bool dimmed = false);
    bool Dimmed(int row) const;
    /// A tap right or left this frame: +1, -1, or 0.
    int Tapped() const;
    bool HeldHorizontal() const;
};

}  // namespace zv
