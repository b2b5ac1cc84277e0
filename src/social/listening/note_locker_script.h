#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class NoteWindowScript;

/// The place at one student's shoe locker where she can leave a note, and the owner's reading of it.
class NoteLockerScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(NoteWindowScript, NoteWindow);
    WIRED(PromptBarScript, PromptBar);
    /// The owner, taken from the manager by `LockerOwner`.
    Ref<StudentScript> Student;
    WIRED(ZelvireScript, Zelvire);
    /// The places a note can name, from 1.
    Array<Ref<Node>> MeetSpots;
    WIRED(PromptScript, Prompt);
    Ref<Node> NewBall, NewNote;
    /// Its door plays the note clips.
    WIRED(Node, Locker);
    // Templates.
    WIRED(Node, Ball);
    WIRED(Node, Note);
    bool CheckingNote = false, CanLeaveNote = true, NoteLeft = false, Success = false;
    /// In hours.
    float MeetTime = 0, Timer = 0;
    int LockerOwner = 0, MeetID = 0;
    /// Which reaction line comes next.
    int Phase = 1;

    void Start() override;
    void Update() override;

    void Finish();
    void DetermineSchedule();

private:
    void OfferPrompt();
    void OpenWindow();
    bool ComesToRead() const;
    void StartReading();
    void Read();
};

}  // namespace zv
