#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// A faculty desk: draws the chair under its teacher and passes a paper through her hand as she grades.
class GradingPaperScript : public Behaviour {
public:
    WIRED(Node, Chair);
    WIRED(Node, Paper);
    /// Set by the teacher who takes this desk.
    Ref<StudentScript> Teacher;
    Ref<Node> Character, LeftHand;
    bool Writing = false;

    void Start() override;
    void Update() override;

private:
    void PassPaper();

    Vec3 original_position_;
    /// The paper's next move.
    int phase_ = 0;
};

}  // namespace zv
