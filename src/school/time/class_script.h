#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

/// The window in which she spends a lesson's study points. Subjects are numbered from 1.
class ClassScript : public Behaviour {
public:
    static constexpr int kSubjects = 5;
    static constexpr int kBars = 5;

    WIRED(CutsceneManagerScript, CutsceneManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(PortalScript, Portal);
    WIRED(SchemesScript, Schemes);
    WIRED(Label, StudyPointsLabel);
    WIRED(Label, DescLabel);
    WIRED(Label, GradeUpName);
    WIRED(Label, GradeUpDesc);
    WIRED(Sprite, Darkness);
    WIRED(Node, GradeUpWindow);
    WIRED(Node, Highlight);
    /// The chemistry room's poison, which a chemist can tell from the other bottles.
    Ref<Node> Poison;
    Array<Ref<Label>> SubjectLabels;
    Array<std::string> Desc;
    /// By subject, then by bar or rank from 1.
    Array<Array<Ref<Node>>> SubjectBars;
    Array<Array<std::string>> GradeTexts;

    int StudyPoints = 0;
    int Selected = 1;
    bool Show = false;

    void Start() override;
    void Update() override;

    void UpdateLabel();
    void CheckForGradeUp();
    void GivePoints();
    void MaxPhysical();

private:
    void Allocate();
    bool CanConfirm() const;
    void Confirm();
    void ShowGradeUp();
    void MoveOn();
    void UpdateSubjectLabels();
    void UpdateBars();

    /// The points being spent in this lesson, by subject.
    Array<int> subject_temp_ = Array<int>(kSubjects + 1);
    int grade_up_subject_ = 0;
    int grade_ = 0;
    bool grade_up_ = false;
};

}  // namespace zv
