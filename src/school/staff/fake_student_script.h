#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"
#include "state/enums.h"

namespace zv {

/// Stands in for the leader of a club that has none in the student table: a figure that never walks, greets her for
/// the club and opens the club's ring of the dialogue wheel.
class FakeStudentScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(DialogueWheelScript, DialogueWheel);
    WIRED(ZelvireScript, Zelvire);
    /// The stand-in's, whose own behaviour stays off.
    WIRED(StudentScript, Student);
    WIRED(PromptScript, Prompt);
    Quat targetRotation = kNoRotation;
    float RotationTimer = 0;
    /// Turning back to where it faced before the talk.
    bool Rotate = false;
    ClubType Club = ClubType::None;

    void Start() override;
    void Update() override;

private:
    void Greet();
};

}  // namespace zv
