#pragma once

#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// The wicket beside the school gate, which swings open by itself for her and for students.
class EmergencyExitScript : public Behaviour {
public:
    WIRED(Node, Zelvire);
    WIRED(Node, Pivot);
    Ref<StudentScript> Student;
    /// How much longer it stays open for a student.
    float Timer = 0;
    bool Open = false;

    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    float yaw_ = 0;
};

}  // namespace zv
