// The lecture that a report earns the rival, played over the account of the day's end.

#include "crime/police/end_of_day_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/staff/counselor_script.h"
#include "school/student/student_ids.h"
#include "social/events/cutscene_manager_script.h"
#include "social/subtitles/speaker.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// Counted from one, like `LectureID`: the last entry of `kLectures`. It has to stay in step with
// the table.
constexpr int kExpulsion = 6;

// Each text serves both as the caption and as the line handed to `Speech`, so a change here
// affects both.
struct Lecture {
    const char* Reproach;
    const char* Answer;
};
constexpr Lecture kLectures[] = {
    {"Your night job is completely unacceptable. You should not be breaking school rules in such a manner. This kind "
     "of behavior could cause a scandal! You could run the school's reputation into the ground!",
     "It...it's not what you think...I was just...um..."},
    {"May I take a look inside your bag? ...this doesn't belong to you, does it?! What are you doing with someone "
     "else's property?",
     "No! I'm not the one who did this! I would never steal from anyone!"},
    {"I need to take a look in your bag. ...cigarettes?! You have absolutely no excuse to be carrying something like "
     "this around!",
     "Huh? I don't smoke! I don't know why something like this was in my bag!"},
    {"May I see your phone for a moment? ...what is THIS?! Would you care to explain why a picture of someone's diary "
     "is on your phone?",
     "What?! I've never taken any pictures of anyone's diary! How did this get on my phone?!"},
    {"Obviously, we need to have a long talk about the kind of behavior that will not tolerated at this school!",
     "I'm telling the truth! I didn't steal the answer sheet! I don't know why it was in my desk!"},
    {"That's it! I've given you enough second chances. You have repeatedly broken school rules and ignored every "
     "warning that I have given you. You have left me with no choice but to permanently expel you!",
     "No! Please! Don't do this!"},
};

}  // namespace

// Carries the lecture on by one frame. It goes from the intro through reproach and answer to the
// meter, which either gains a strike or, if it was full already, fades at once. An expulsion is a
// second pass through the same steps, started by `EndLecture`.
void CounselorScript::UpdateLecture() {
    const int strikes = StudentGlobals::ExpelProgress;
    // `LectureID` must be from 1 to 6 here; the zero that `HandBackToCutscene` leaves would index
    // before the table.
    const Lecture& lecture = kLectures[LectureID - 1];
    const bool pressed = Input::Pressed(Button::A);
    // A press skips the rest of a spoken line.
    const bool line_over = pressed || !LectureVoice.IsSpeaking();
    // Each strike lowers the resting height by 100: 250 with none, 150 with one.
    Chibi->EaseLocalY(250 - 100 * strikes, 2);
    // The counselor's cutscene joins a lecture at the meter, past the steps that clear the way to it.
    LecturePage->SetActive(true);
    // Repeats the fades of the first two steps for a lecture that starts beyond them. Those steps
    // run their own, since they wait for the result.
    if (LecturePhase > kIntro) EndOfDay->EndOfDayDarkness->FadeTo(0);
    if (LecturePhase > kIntroFades) LectureLabel->FadeTo(0);

    switch (LecturePhase) {
        case kIntro:
            EndOfDay->Label->Text.clear();
            if (!EndOfDay->EndOfDayDarkness->FadeTo(0)) break;
            // This step runs again on every frame until the press, so the bar is opened only if it
            // is not up yet.
            if (!PromptBar->Show) PromptBar->Open({.A = "Continue"});
            if (!pressed) break;
            PromptBar->Close();
            ++LecturePhase;
            break;
        case kIntroFades:
            if (!LectureLabel->FadeTo(0)) break;
            LectureVoice.Caption->SetRgb(palette::kInk);
            LectureVoice.Say(lecture.Reproach);
            ++LecturePhase;
            break;
        case kReproach:
            if (!line_over) break;
            LectureVoice.Caption->SetRgb(palette::kVermilion);
            // The rival borrows the counselor's source and caption for this line; the voice's own
            // `Speaker` is unchanged. That is why the colour is set before each line.
            LectureVoice.SayAs(Speaker::Rival, lecture.Answer);
            ++LecturePhase;
            break;
        case kAnswer:
            if (!line_over) break;
            // A press may have cut the answer short, in which case it is still playing.
            LectureVoice.Source->Stop();
            LectureVoice.ClearCaption();
            LecturePhase = strikes < kMisdeeds ? kMeterShows : kMeterFades;
            // Already past the 6 that `kMeterFades` waits for, so a full meter leads to
            // `EndLecture` without a pause.
            if (LecturePhase == kMeterFades) ExpelTimer = 11;
            break;
        case kMeterShows:
            ExpelProgress->FadeTo(1);
            // The timer runs on through the three meter steps, so their limits of 2, 4 and 6 count
            // from the same start.
            if (!TimerPassed(ExpelTimer, 2)) break;
            // The step moves on in the same frame, so a lecture adds one strike. The figure eases
            // to its new height from the next frame, when `strikes` is read again.
            StudentGlobals::ExpelProgress = strikes + 1;
            PlaySound("letter_slam");
            ++LecturePhase;
            break;
        case kMeterMoves:
            if (TimerPassed(ExpelTimer, 4)) ++LecturePhase;
            break;
        case kMeterFades:
            ExpelProgress->FadeTo(0);
            if (TimerPassed(ExpelTimer, 6)) EndLecture();
            break;
    }
}

// Either starts the expulsion or leaves the lecture. The strike that fills the meter leads to the
// first, as long as the rival is still in school.
void CounselorScript::EndLecture() {
    if (StudentGlobals::ExpelProgress == kMisdeeds && !StudentGlobals::GetStudentExpelled(kVivedaID)) {
        // Marked before the second pass, so that its own `EndLecture` gets by this test and does
        // not start a third.
        StudentGlobals::SetStudentExpelled(kVivedaID, true);
        ExpelTimer = 0;
        LectureID = kExpulsion;
        // Skips the intro, whose prompt has been answered already.
        LecturePhase = kIntroFades;
        return;
    }
    // Her cutscene takes the screen back whether or not she expels; without it the account of the day goes on.
    if (CutsceneManager && CutsceneManager->WaitsForLecture()) return HandBackToCutscene();
    Lecturing = false;
    LecturePage->SetActive(false);
    // The lecture faded this darkness out, and the account of the day needs it back.
    EndOfDay->EndOfDayDarkness->SetAlpha(1);
    EndOfDay->SetEnabled(true);
    // Raised before `UpdateScene`, so that the scene is set for the new phase and not for the one
    // the lecture interrupted.
    ++EndOfDay->Phase;
    EndOfDay->UpdateScene();
    SetEnabled(false);
}

// Leaves by way of the cutscene: the day's end is switched off with its whole node and its phase
// put back, and the cutscene moves on by one phase. Unlike the other way out, this does not
// disable the counselor's script.
void CounselorScript::HandBackToCutscene() {
    Lecturing = false;
    LectureID = 0;
    LecturePage->SetActive(false);
    EndOfDay->GetNode().SetActive(false);
    EndOfDay->Phase = EndOfDayScript::kPoliceArrive;
    ++CutsceneManager->Phase;
}

}  // namespace zv
