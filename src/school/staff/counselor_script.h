#pragma once

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"
#include "school/staff/bystander.h"
#include "social/fwd.h"

namespace zv {

class InputManagerScript;

/// The guidance counselor: she takes reports on the rival at her desk, and lectures her when the day ends.
class CounselorScript : public Behaviour {
public:
    /// Items 1 to 5 of her menu are the misdeeds. So many lectures expel the rival.
    static constexpr int kMisdeeds = 5, kFarewell = 7;
    /// The values of `LecturePhase`.
    enum LecturePhases { kIntro = 1, kIntroFades, kReproach, kAnswer, kMeterShows, kMeterMoves, kMeterFades };

    /// The scene that follows the class in which the rival is caught cheating; it waits for her lecture.
    Ref<CutsceneManagerScript> CutsceneManager;
    WIRED(StudentManagerScript, StudentManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(EndOfDayScript, EndOfDay);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Animation, MyAnimation);
    WIRED(Node, Default);
    WIRED(Node, Head);
    /// Where a standing person would have her feet if her face were where the counselor's is.
    WIRED(Node, TalkAnchor);
    WIRED(Node, CounselorWindow);
    WIRED(Node, Highlight);
    Array<Ref<Label>> Labels;
    CaptionedVoice Voice, LectureVoice;
    WIRED(Node, LecturePage);
    WIRED(Label, LectureLabel);
    /// The meter, and the rival's token on it.
    WIRED(Panel, ExpelProgress);
    WIRED(Node, Chibi);
    /// Her record as a student, which she makes the protagonist's talk partner; the scene may give her none.
    Ref<StudentScript> Student;

    bool ShowWindow = false, Lecturing = false, Angry = false, Busy = false, LookAtPlayer = false;
    int Selected = 1, LecturePhase = kIntro;
    /// The lecture that the rival is in for; 0 is none.
    int LectureID = 0;
    float Anger = 0, ExpelTimer = 0, ChinTimer = 0, Timer = 0;
    Vec3 LookAtTarget{0};

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Lights the misdeeds that she has staged.
    void UpdateList();
    void UpdateHighlight();

private:
    void BeginTalk();
    void UpdateMenu();
    void Report();
    void EndTalk();
    void Work();
    void ScaleWindow();

    // counselor_lecture.cpp
    void UpdateLecture();
    void EndLecture();
    void HandBackToCutscene();
};

}  // namespace zv
