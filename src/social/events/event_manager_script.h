#pragma once

#include "social/events/event_script.h"

namespace zv {

class NoteLockerScript;

/// Monday lunch: the rival and her best friend talk at two places, one line after the other. Who stands near hears
/// it, learns what the rival thinks of her family, and close by hears what she has never told anyone.
class EventManagerScript : public StudentEventScript {
public:
    static constexpr int kFriendID = 6, kRivalID = 7;

    WIRED(NoteLockerScript, NoteLocker);
    /// The two, from 1: the friend, then the rival. They stand in for the form's single student.
    Array<Ref<StudentScript>> EventStudent{3};
    /// Where each of the two stands, from 1.
    Array<Ref<Node>> EventLocation;
    /// Who speaks each step: 1 or 2.
    Array<int> EventSpeaker;
    /// Around the pair, on while they talk: walking in on them is an interruption.
    WIRED(Node, InterruptZone);
    /// The current step's line has been started.
    bool Spoken = false;
    float Scale = 0;

    void Start() override;
    void Update() override;
    void EndEvent() override;

private:
    void TakeStudents();
    void Converse();
    bool Interrupted() const;
    bool Arriving();
    StudentScript& Speaker() const;
    void SpeakStep();
    void ListenToStep(float distance);
    void AdvanceStep();
    void OverhearSecret(float distance);
    /// She stands on the friend's floor, or above it.
    bool OnTheirFloor() const;
};

}  // namespace zv
