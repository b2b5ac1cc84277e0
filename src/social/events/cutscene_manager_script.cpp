/*
 * Plays a short scene as a chain of phases, with at most one phase change per frame. The screen
 * darkens, each line pairs a subtitle with a voice clip, and then control passes to the end-of-day
 * and counselor scripts. The chain rests in kLectures until Phase is changed from outside, after
 * which the screen clears and the scene switches its own node off.
 */
#include "social/events/cutscene_manager_script.h"

#include "crime/police/end_of_day_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/counselor_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_ids.h"
#include "school/time/portal_script.h"

namespace zv {

void CutsceneManagerScript::OnCreate() {
    source_ = GetNode().Get<AudioSource>();
}

void CutsceneManagerScript::Update() {
    switch (Phase) {
        case kDarkens:
            if (Darkness->FadeTo(1)) Phase = kSpeaks;
            break;
        case kSpeaks:
            Subtitle->Text = Text[Line];
            source_->Play(Voice[Line]);
            Phase = kListens;
            break;
        case kListens:
            if (source_->IsPlaying() && !Input::Pressed(Button::A)) break;
            source_->Stop();
            if (Line < kLastLine) {
                ++Line;
                Phase = kSpeaks;
            } else {
                Subtitle->Text.clear();
                Phase = kHandsOver;
            }
            break;
        case kHandsOver:
            HandOver();
            break;
        case kLectures:
            // The counselor moves it on when her lecture ends.
            break;
        case kClears:
            if (Darkness->FadeTo(0)) Phase = kEnds;
            break;
        case kEnds:
            End();
            break;
    }
}

bool CutsceneManagerScript::WaitsForLecture() const {
    return GetNode().IsActive() && Phase == kLectures;
}

void CutsceneManagerScript::HandOver() {
    EndOfDay->Phase = EndOfDayScript::kLecture;
    EndOfDay->GetNode().SetActive(true);
    Counselor->LecturePhase = CounselorScript::kMeterShows;
    Phase = kLectures;
}

void CutsceneManagerScript::End() {
    // An empty slot is skipped, so the scene still closes if the rival is not there.
    if (const Ref<StudentScript> rival = StudentManager->Students[kVivedaID])
        Facet<Behaviour>(rival).GetNode().Destroy();
    PromptBar->Close();
    Portal->Proceed = true;
    GetNode().SetActive(false);
}

}  // namespace zv
