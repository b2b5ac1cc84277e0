#pragma once

#include "engine/scene/behaviour.h"
#include "school/fwd.h"
#include "school/student/student_enums.h"

namespace zv {

/// A student's half of a conversation: it plays out the exchange that the student's `Interaction` names.
class TalkingScript : public Behaviour {
public:
    WIRED(StudentScript, S);
    /// It has agreed to follow her, and does when the exchange ends.
    bool Follow = false;
    bool Refuse = false;
    /// A figure that stands at its post and never walks.
    bool Fake = false;

    void Update() override;

    /// Has the same exchange begin again, for its next line.
    void GoOn() { begun_ = StudentInteractionType::Idle; }

private:
    void Listen();
    void PlayExchange();
    void Release();

    StudentInteractionType begun_{};
};

}  // namespace zv
