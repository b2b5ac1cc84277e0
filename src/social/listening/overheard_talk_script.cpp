#include "social/listening/overheard_talk_script.h"

#include "engine/audio/babble.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/audio_clip_player.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"
#include "social/listening/spy_script.h"

namespace zv {
namespace {

/// Near enough to their hangout to be talking, even when the crowd keeps them from its very spot.
constexpr float kArrived = 3.5f;
/// Between one line and the answer.
constexpr float kPause = 0.6f;
/// From their meeting to the first word.
constexpr float kGreeting = 4;

}  // namespace

bool OverheardTalkScript::TogetherThere() const {
    if (Clock->HourTime < From || Clock->HourTime >= Until) return false;
    for (const int id : Speakers) {
        const Ref<StudentScript> student = StudentManager->Students[id];
        if (!student || !Facet<StudentMethods>(student).Alive()) return false;
        if (Facet<StudentMethods>(student).CurrentAction() != StudentActionType::Socializing) return false;
        const StudentDay& day = Facet<StudentDay>(student);
        if (!day.Routine || day.InEvent || day.DistanceToDestination >= kArrived) return false;
    }
    return true;
}

void OverheardTalkScript::Update() {
    const bool talk_left = Line < Lines.Size() || Timer > 0;
    if (!talk_left || !TogetherThere()) {
        if (Talking) EndTalk();
        return;
    }
    if (!std::exchange(Talking, true)) {
        Spy->Prompt->SetEnabled(true);
        Timer = kGreeting;
    }
    const bool listening = Spy->Phase == SpyScript::kListening;
    if (listening != Heard) Overhear(listening);
    if (Timer > 0 && !Approach(Timer, 0)) return;
    if (Line < Lines.Size()) Speak();
}

void OverheardTalkScript::Speak() {
    const TalkLine& line = Lines[Line++];
    Timer = ReadingTime(line.Text) + kPause;
    // They keep their voices down: only at the spot does she hear them.
    if (!Heard) return;
    EventSubtitle->Text = line.Text;
    const Vec3 mouth = Facet<StudentMethods>(StudentManager->Students[Speakers[line.Speaker]]).Position() + kUp;
    AudioClipPlayer::Play2D(Speech(Voices[line.Speaker], line.Text), mouth);
}

// The subtitle and her eavesdropping are shared with the school's other talks, so they change only when she starts
// or stops hearing this one.
void OverheardTalkScript::Overhear(bool heard) {
    Heard = heard;
    Facet<ZelvireState>(Zelvire).Eavesdropping = heard;
    EventSubtitle->Text.clear();
    EventSubtitle->GetNode().SetLocalScale(heard ? 1.0f : 0.0f);
}

void OverheardTalkScript::EndTalk() {
    Talking = false;
    Spy->Prompt->Withdraw();
    if (Spy->Phase > SpyScript::kIdle) Spy->End();
    if (Heard) Overhear(false);
}

}  // namespace zv
