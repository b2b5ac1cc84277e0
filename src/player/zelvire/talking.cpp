// Her side of a conversation: she says her line, then hands the turn to the student.

#include <optional>

#include "engine/animation/animation.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

using Hers = ZelvireInteractionType;
using Theirs = StudentInteractionType;

// One row per exchange: what she plays and says and for how long, then the student's answer and
// its length. For an apology, Line is ignored and ApologyFor chooses instead.
struct Turn {
    Hers Interaction;
    float Seconds;
    std::string_view Clip;
    SubtitleType Line;
    int LineID;
    Theirs Reply;
    float ReplySeconds;
};

constexpr std::string_view kBow = "f02_greet_00", kWave = "f02_greet_01", kLookDown = "f02_lookdown_00";
// An interaction without a row here makes UpdateTalking return before the timer is touched.
constexpr Turn kTurns[] = {
    {Hers::Apologizing, 3, kBow, {}, 0, Theirs::Forgiving, 3},
    {Hers::Compliment, 3, kWave, SubtitleType::PlayerCompliment, 0, Theirs::ReceivingCompliment, 3},
    {Hers::Gossip, 3, kLookDown, SubtitleType::PlayerGossip, 0, Theirs::Gossiping, 3},
    {Hers::Bye, 2, kBow, SubtitleType::PlayerFarewell, 0, Theirs::Bye, 2},
    {Hers::FollowMe, 3, kWave, SubtitleType::PlayerFollow, 0, Theirs::FollowingPlayer, 2},
    {Hers::GoAway, 3, kLookDown, SubtitleType::PlayerLeave, 0, Theirs::GoingAway, 3},
    {Hers::DistractThem, 3, kLookDown, SubtitleType::PlayerDistract, 0, Theirs::DistractingTarget, 3},
    {Hers::NamingCrush, 3, kWave, SubtitleType::PlayerLove, 0, Theirs::NamingCrush, 3},
    {Hers::ChangingAppearance, 3, kWave, SubtitleType::PlayerLove, 2, Theirs::ChangingAppearance, 3},
    {Hers::Court, 5, kWave, SubtitleType::PlayerLove, 3, Theirs::Court, 3},
    {Hers::Confess, 5, kWave, SubtitleType::PlayerLove, 5, Theirs::Gift, 5},
};

// Insanity outweighs weapon and blood, so its four combinations share one apology. Without a match
// she still bows, but no subtitle appears.
std::optional<SubtitleType> ApologyFor(StudentWitnessType witnessed) {
    using enum StudentWitnessType;
    switch (witnessed) {
        case Accident:
            return SubtitleType::AccidentApology;
        case Blood:
            return SubtitleType::BloodApology;
        case BloodAndInsanity:
        case Insanity:
        case WeaponAndBloodAndInsanity:
        case WeaponAndInsanity:
            return SubtitleType::InsanityApology;
        case Snooping:
            return SubtitleType::SnoopingApology;
        case Suspicious:
            return SubtitleType::SuspiciousApology;
        case Weapon:
            return SubtitleType::WeaponApology;
        case WeaponAndBlood:
            return SubtitleType::WeaponAndBloodApology;
        default:
            return std::nullopt;
    }
}

// Needs a target student, whose witnessed event and sex can change the line.
void Say(ZelvireScript& z, const Turn& turn) {
    const StudentScript& student = *z.TargetStudent;
    z.CharacterAnimation->CrossFade(turn.Clip);
    const auto line =
        turn.Interaction == Hers::Apologizing ? ApologyFor(Facet<StudentWitness>(student).Witnessed) : turn.Line;
    // Courting has two lines: 3 by default and 4 for a male student, which is why the table skips
    // from 3 to 5.
    const int id =
        turn.Interaction == Hers::Court && Facet<StudentIdentity>(student).Male ? turn.LineID + 1 : turn.LineID;
    if (line) z.Subtitle->UpdateLabel(*line, id, turn.Seconds);
}

void Listen(ZelvireScript& z, const Turn& turn) {
    // Zeroing the timer before the test below hands the turn over on this same frame.
    if (Input::Pressed(Button::A)) z.TalkTimer = 0;
    if (z.CharacterAnimation->Finished(turn.Clip)) z.CharacterAnimation->CrossFade(z.IdleAnim);
    if (z.TalkTimer > 0) return;
    // The student's reply and timer are set before she goes idle; from then on no row matches and
    // her side rests.
    Facet<StudentTalk>(z.TargetStudent).Interaction = turn.Reply;
    Facet<StudentTalk>(z.TargetStudent).TalkTimer = turn.ReplySeconds;
    z.Interaction = Hers::Idle;
}

}  // namespace

void ZelvireScript::UpdateTalking() {
    if (TargetStudent) GetNode().EaseToFace(Facet<Behaviour>(TargetStudent).GetNode().Position());
    if (Interaction == Hers::Idle) CharacterAnimation->CrossFade(IdleAnim);

    const Turn* turn = std::ranges::find(kTurns, Interaction, &Turn::Interaction);
    if (turn == std::end(kTurns)) return;
    // The comparison is exact, so whoever starts a turn must set TalkTimer to the row's own
    // Seconds. For Bye, 2 speaks the line, while a start at 1.9 would go straight to Listen and
    // leave it unsaid.
    TalkTimer == turn->Seconds ? Say(*this, *turn) : Listen(*this, *turn);
    // Counting down after the choice moves the timer off its starting value, so the next frame
    // listens instead of speaking again.
    TalkTimer -= Time::Delta();
}

}  // namespace zv
