/*
 * Runs the props of a desk while its teacher grades. As long as `Writing` is set and there is a
 * `Character`, each frame eases the chair to a point just ahead of her and moves the paper by the
 * time of her writing clip. When she leaves off grading, the desk takes the paper back and clears
 * `Writing`, after which the chair eases home.
 */
#include "school/manager/grading_paper_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

constexpr float kPaperScale = 0.9090909f;

/// At that time of the writing clip the paper goes to her hand, or to a place in front of her.
struct PaperMove {
    float Time;
    bool InHand;
    Vec3 Position;
    Vec3 Angles;
    float Scale;
};

// Times have to rise, since the rows are taken in order, at most one a frame. The last row hides
// the paper by scaling it to 0.
const PaperMove kPaperMoves[] = {
    {1, true, {0, -0.08f, 0.04f}, {0, 0, 90}, kPaperScale},
    {2, false, {0, 0.705f, 0.38f}, {0, 0, 0}, kPaperScale},
    {9, true, {0, -0.08f, 0.04f}, {0, 0, 90}, kPaperScale},
    {10, false, {0, 0, 0}, {0, 0, 0}, 0},
};

}  // namespace

void GradingPaperScript::Start() {
    original_position_ = Chair->Position();
    Paper->SetLocalScale(0);
}

void GradingPaperScript::Update() {
    if (!Writing) {
        if (Chair->DistanceTo(original_position_) > 0.001f) Chair->EasePosition(original_position_);
        return;
    }
    if (!Character) return;
    Chair->EasePosition(Facet<StudentMethods>(Teacher).Position() +
                        Facet<Behaviour>(Teacher).GetNode().Forward() * 0.1f);
    PassPaper();

    // PassPaper has already run this frame, so the reset below overrides any move it made.
    if (Facet<StudentMethods>(Teacher).CurrentAction() == StudentActionType::GradePapers &&
        Facet<StudentDay>(Teacher).Routine && !Facet<StudentDay>(Teacher).Stop)
        return;
    // Back under the desk, so that it outlives whatever happens to her.
    Paper->SetLocalScale(0).AttachTo(GetNode());
    Facet<StudentBody>(Teacher).Obstacle->SetEnabled(false);
    Facet<StudentBody>(Teacher).Pen->SetActive(false);
    Writing = false;
    phase_ = 0;
}

void GradingPaperScript::PassPaper() {
    ClipState& writing = (*Facet<StudentBody>(Teacher).CharacterAnimation)["f02_deskWrite"];
    // After the last row `phase_` is 4, one past the table, so this test must come before the
    // lookup. The clip is then rewound for the next sheet.
    if (phase_ == std::ssize(kPaperMoves)) {
        if (!writing.Finished()) return;
        writing.Time = 0;
        phase_ = 0;
    } else if (const PaperMove& move = kPaperMoves[phase_]; writing.Time > move.Time) {
        Paper->SetLocalScale(move.Scale).AttachTo(move.InHand ? *LeftHand : *Character, move.Position, move.Angles);
        ++phase_;
    }
}

}  // namespace zv
