// The five seconds in which an alarmed student stares and has its say.

#include <algorithm>
#include <optional>

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

using Seen = StudentWitnessType;
using Line = SubtitleType;

// Both times are read off AlarmTimer, which starts at zero for each alarm: the student speaks once
// it passes 1 and calms down once it passes 5.
constexpr float kSpeaksAfter = 1;
constexpr float kReactionTime = 5;
constexpr float kWalkBackSpeed = 0.5f;
/// How near a fallen body's part may lie to the feet of one who stares, and how far above or below they still meet.
constexpr float kBodyClearance = 0.55f;
constexpr float kBodyReach = 1;
constexpr float kStudentsIgnoreTime = 5;
// Teachers and Ravoza get this in place of the five seconds, so their IgnoreTimer starts out
// practically at zero.
constexpr float kBriefestIgnoreTime = 0.0001f;
constexpr float kRavozasLineTime = 4.5f;

struct Remark {
    Seen Witnessed;
    Line Said;
    float Seconds;
};

// Sights whose line is the same for whoever sees them. The search takes the first match, so a
// sight belongs here once. Weapon and Pickpocketing are absent because their lines depend on the
// student.
constexpr Remark kRemarks[] = {
    {Seen::Blood, Line::BloodReaction, 3},
    {Seen::BloodAndInsanity, Line::BloodAndInsanityReaction, 3},
    {Seen::Corpse, Line::CorpseReaction, 5},
    {Seen::Eavesdropping, Line::EavesdropReaction, 5},
    {Seen::Insanity, Line::InsanityReaction, 3},
    {Seen::Interruption, Line::InterruptionReaction, 5},
    {Seen::Snooping, Line::SnoopingReaction, 3},
    {Seen::Suspicious, Line::SuspiciousReaction, 3},
    {Seen::WeaponAndBlood, Line::WeaponAndBloodReaction, 3},
    {Seen::WeaponAndBloodAndInsanity, Line::WeaponAndBloodAndInsanityReaction, 3},
    {Seen::WeaponAndInsanity, Line::WeaponAndInsanityReaction, 3},
};

/// How Ravoza and the teachers take the things that end the game.
struct Offence {
    GameOverType Cause;
    const char* RavozasClip;
    // DetermineRavozaReaction says the first, SpeakAsTeacher the second, and
    // SpeakAsTeacherByCorpse the third, when the teacher has seen a body as well.
    Line RavozasLine, TeachersLine, TeachersLineByCorpse;
};

// Returns null for a sight that is no offence, and callers use that to go on to their other cases.
// The entries are static, so the pointer stays good after the return.
const Offence* OffenceOf(Seen seen) {
    using enum SubtitleType;
    static constexpr Offence kBlood{GameOverType::Blood, "ravozaBloodReaction_00", RavozaBloodReaction,
                                    TeacherBloodReaction, TeacherBloodHostile};
    static constexpr Offence kInsanity{GameOverType::Insanity, "ravozaInsanityReaction_00", RavozaInsanityReaction,
                                       TeacherInsanityReaction, TeacherInsanityHostile};
    static constexpr Offence kSnooping{GameOverType::Snooping, "ravozaSnoopingReaction_00", RavozaSnoopingReaction,
                                       TeacherSnoopingReaction, TeacherSnoopingReaction};
    static constexpr Offence kWeapon{GameOverType::Weapon, "ravozaWeaponReaction_00", RavozaWeaponReaction,
                                     TeacherWeaponReaction, TeacherWeaponHostile};
    // A mixed sight counts as its gravest part: insanity outranks a weapon, and a weapon outranks
    // blood. WeaponAndBlood thus gives the weapon entry, while WeaponAndBloodAndInsanity gives the
    // insanity one.
    switch (seen) {
        case Seen::Blood:
            return &kBlood;
        case Seen::BloodAndInsanity:
        case Seen::Insanity:
        case Seen::WeaponAndBloodAndInsanity:
        case Seen::WeaponAndInsanity:
            return &kInsanity;
        case Seen::Snooping:
            return &kSnooping;
        case Seen::Weapon:
        case Seen::WeaponAndBlood:
            return &kWeapon;
        default:
            return nullptr;
    }
}

// Concern may go on rising, but the number of the spoken warning stops at kGraveConcern.
int WarningNumber(const StudentScript& student) {
    return std::min(student.Concern, kGraveConcern);
}

/// Concern lasts, so it takes more than that: a later noise must not end the game while she is somewhere else.
bool HasCaughtHer(const StudentScript& student) {
    return student.Concern >= kGraveConcern &&
           (Facet<ZelvireState>(student.Zelvire).Noticed || Facet<ZelvireActions>(student.Zelvire).Struggling);
}

// The first case that fits wins. Wet blood and the evil persona must be tested before the table,
// which has general rows for Blood and Corpse. A sight that fits nowhere, such as Theft, passes in
// silence.
void SpeakAsStudent(StudentScript& student) {
    const Seen seen = student.Witnessed;
    // The flag is used up here, so the next alarm is again judged by what was seen.
    if (std::exchange(student.RepeatReaction, false)) {
        student.Say(Line::RepeatReaction, 1, 3);
    } else if (seen == Seen::Blood && student.Bloody) {
        student.Say(Line::WetBloodReaction, 1, 3);
        // A student who is bloody too doesn't hold the blood against anyone: both witness fields
        // are cleared.
        student.Witnessed = Seen::None;
        student.Witness = false;
    } else if (seen == Seen::Corpse && student.Persona == PersonaType::Evil) {
        student.Say(Line::EvilCorpseReaction, 1, 5);
    } else if (seen == Seen::Pickpocketing) {
        student.Say(student.PickpocketSubtitleType(), 1, 5);
    } else if (seen == Seen::Weapon) {
        // Here the line number is the weapon that was seen, where most other lines pass 1.
        student.Say(Line::WeaponReaction, student.WeaponWitnessed, 3);
    } else if (const Remark* remark = std::ranges::find(kRemarks, seen, &Remark::Witnessed);
               remark != std::end(kRemarks)) {
        student.Say(remark->Said, 1, remark->Seconds);
    }
}

// For an offence she only plays a clip and records the cause; the words that go with it come from
// DetermineRavozaReaction.
void SpeakAsRavoza(StudentScript& ravoza) {
    Animation& animation = *ravoza.CharacterAnimation;
    if (const Offence* offence = OffenceOf(ravoza.Witnessed)) {
        animation.CrossFade(offence->RavozasClip);
        ravoza.GameOverCause = offence->Cause;
    } else if (ravoza.Witnessed == Seen::Corpse) {
        ravoza.Say(Line::RavozaCorpseReaction, 1, 5);
    } else if (ravoza.Witnessed == Seen::Stalking) {
        // Cleared for the warning and for the final reaction alike. After the latter,
        // DetermineRavozaReaction finds its line through GameOverCause instead.
        ravoza.Witnessed = Seen::None;
        if (ravoza.Concern < kGraveConcern)
            return ravoza.Say(Line::RavozaStalkingReaction, ravoza.Concern, kRavozasLineTime);
        animation.CrossFade("ravozaCreepyReaction_00");
        ravoza.GameOverCause = GameOverType::Stalking;
    }
    // The cause is already recorded by now, so a set GameOverCause doesn't by itself mean that the
    // game is ending; that takes this test as well.
    if (!HasCaughtHer(ravoza)) return;
    // Both face animations lose their weight before the shot begins, so that neither expression
    // shows over the reaction.
    animation["scaredFace_00"].Weight = animation[ravoza.AngryFaceAnim].Weight = 0;
    BeginNoticedShot(ravoza);
}

// Beside a body there is no noticed shot: the outcome is a chase, or a call to the police. Concern
// is therefore set to 1, whatever it had reached.
void SpeakAsTeacherByCorpse(StudentScript& teacher) {
    teacher.Concern = 1;
    if (const Offence* offence = OffenceOf(teacher.Witnessed)) {
        teacher.Say(offence->TeachersLineByCorpse, 1, 6);
        teacher.GameOverCause = offence->Cause;
        // Blood, a weapon or insanity next to a body is taken for murder; snooping next to one is
        // not.
        if (offence->Cause != GameOverType::Snooping) teacher.WitnessedMurder = true;
    } else if (teacher.Witnessed == Seen::Corpse) {
        teacher.Say(Line::TeacherCorpseReaction, 1, 3);
        teacher.Police->Called = true;
    } else if (teacher.Witnessed == Seen::Trespassing) {
        teacher.Say(Line::TeacherTrespassingReaction, 1, 5);
    }
    // This tests the field and not the branch taken above, so a teacher who already knew of a
    // murder also gives chase on seeing just a corpse.
    if (!teacher.WitnessedMurder) return;
    ++teacher.MurdersWitnessed;
    // Every such sighting is counted, but a chase that is already running is not started again.
    if (!Facet<ZelvireState>(teacher.Zelvire).Chased) teacher.ChaseZelvire();
}

void SpeakAsTeacher(StudentScript& teacher) {
    teacher.CharacterAnimation->CrossFade(teacher.IdleAnim);
    if (const Offence* offence = OffenceOf(teacher.Witnessed)) {
        teacher.Say(offence->TeachersLine, 1, 6);
        teacher.GameOverCause = offence->Cause;
    } else if (teacher.Witnessed == Seen::Pickpocketing) {
        teacher.Say(teacher.PickpocketSubtitleType(), 1, 5);
    } else if (teacher.Witnessed == Seen::Theft) {
        teacher.Say(Line::TeacherTheftReaction, 1, 6);
    } else if (teacher.Witnessed == Seen::Trespassing) {
        teacher.Say(Line::TeacherTrespassingReaction, WarningNumber(teacher), 5);
    }
    if (!HasCaughtHer(teacher)) return;
    (*teacher.CharacterAnimation)[teacher.AngryFaceAnim].Weight = 1;
    BeginNoticedShot(teacher);
}

// UpdateAlarmed calls this once for each alarm. Being a teacher is tested first, and Ravoza has
// her own reactions only while Zelvire wears no mask; otherwise she speaks like any student.
void Speak(StudentScript& student) {
    if (student.Teacher) {
        student.WitnessedCorpse ? SpeakAsTeacherByCorpse(student) : SpeakAsTeacher(student);
    } else if (student.StudentID == kRavozaID && !Facet<ZelvireHands>(student.Zelvire).Mask) {
        SpeakAsRavoza(student);
    } else {
        SpeakAsStudent(student);
    }
}

// Covers half a unit per second until WalkBackTimer runs out, so a timer of 2 gives about one
// unit. WalkBack then turns false and Stare goes over to the scared pose.
void BackAway(StudentScript& student) {
    student.MyController->Move(-student.GetNode().Forward() * kWalkBackSpeed * Time::Delta());
    student.CharacterAnimation->CrossFade(student.WalkBackAnim);
    student.WalkBackTimer -= Time::Delta();
    student.WalkBack = student.WalkBackTimer > 0;
}

/// The way off a body that lies at her feet, if one does: away from its middle, which leads off it from anywhere.
std::optional<Vec3> WayOffBody(const StudentScript& student) {
    const Vec3 feet = student.Position();
    const auto underfoot = [&](const Ref<Collider>& part) {
        if (!part) return false;
        const Vec3 offset = feet - part->GetNode().Position();
        // Distance along the floor and height are tested apart. A part 0.3 to the side and 0.2
        // below is underfoot; one 0.3 to the side but 1.5 below, as on a lower storey, is not.
        return Length(Flat(offset)) < kBodyClearance && std::abs(offset.y) < kBodyReach;
    };
    for (const Ref<RagdollScript>& body : student.Police->CorpseList) {
        // The first body in the list with a part underfoot decides the direction, even if others
        // lie there too.
        if (!body || std::ranges::none_of(body->AllColliders, underfoot)) continue;
        const Vec3 away = Normalized(Flat(feet - PositionOf(*body)));
        // Exactly over the middle there is no direction to take, and a zero vector would leave the
        // student standing there, so it steps backwards instead.
        return away == kZero ? -student.GetNode().Forward() : away;
    }
    return std::nullopt;
}

/// Nobody stands on a body: one that has fallen at her feet makes her step off it, still facing what she stares at.
bool StepOffBody(StudentScript& student) {
    const std::optional<Vec3> away = WayOffBody(student);
    if (!away) return false;
    student.MyController->Move(*away * kWalkBackSpeed * Time::Delta());
    student.CharacterAnimation->CrossFade(student.WalkBackAnim);
    return true;
}

// The result of StepOffBody guards the poses below: a scared or leaning pose started in the same
// frame would replace the walking one.
void Stare(StudentScript& student) {
    const bool stepping = StepOffBody(student);
    if (student.WitnessedCorpse) {
        // Backing away isn't held up by a body underfoot; in such a frame both movements apply.
        if (student.WalkBack) {
            BackAway(student);
        } else if (!stepping) {
            student.CharacterAnimation->CrossFade(student.ScaredAnim);
        }
        return FaceCorpse(student);
    }
    if (student.StudentID != kRavozaID && !stepping) student.CharacterAnimation->CrossFade(student.LeanAnim);
    // After a DiscCheck alarm the student looks at the place of the disturbance, otherwise at
    // Zelvire herself.
    student.TurnTo(student.DiscCheck ? student.DistractionSpot : Facet<ZelvireMethods>(student.Zelvire).Position());
}

// While one of these holds, CalmDown leaves Routine alone, so that the daily round doesn't cut
// into it.
bool HasOtherBusiness(const StudentScript& student) {
    return student.Following || student.Wet || student.Investigating || student.TurnOffRadio || student.Confessing ||
           student.Talking;
}

void CalmDown(StudentScript& student) {
    if (!student.Splashed && !student.Talking) student.StartMover();
    student.IgnoreTimer = student.Teacher || student.StudentID == kRavozaID ? kBriefestIgnoreTime : kStudentsIgnoreTime;
    // Reacted must be cleared along with Alarmed, or the next alarm would pass without a word.
    student.DiscCheck = student.Alarmed = student.Reacted = false;
    // A timer left above five seconds would end the next alarm on its first frame.
    student.Hesitation = student.AlarmTimer = 0;
    // Whoever saw a corpse doesn't go back to the daily round but acts as its persona dictates.
    if (student.WitnessedCorpse) {
        student.PersonaReaction();
    } else if (!HasOtherBusiness(student)) {
        student.Routine = true;
    }
}

}  // namespace

void StudentScript::UpdateAlarmed() {
    SpeechLines->Stop();
    HideAll({SmartPhone, OccultBook, Pen});
    ReadPhase = 0;
    // One who is already running somewhere keeps its stride and its heading.
    if (!Fleeing || AlarmTimer > 0) Stare(*this);
    // Hesitation stretches the whole reaction: at 0.5 the timer runs at half speed, so the student
    // speaks after two seconds and calms down after ten. While fleeing, the timer stands still.
    if (!Fleeing) AlarmTimer += Time::Delta() * (1 - Hesitation);
    DrainAlarm(*this);

    if (AlarmTimer > kReactionTime) {
        CalmDown(*this);
    } else if (AlarmTimer > kSpeaksAfter && !Reacted) {
        // Reacted keeps this to one call per alarm, though the condition on the timer holds for
        // some four seconds.
        Speak(*this);
        Reacted = true;
    }
}

// An offence in Witnessed takes precedence over GameOverCause. Murder and stalking pick their line
// by number, and with any other cause she says nothing.
void StudentScript::DetermineRavozaReaction() {
    if (const Offence* offence = OffenceOf(Witnessed)) {
        Say(offence->RavozasLine, 1, kRavozasLineTime);
    } else if (GameOverCause == GameOverType::Murder) {
        Say(Line::RavozaMurderReaction, MurderReaction, kRavozasLineTime);
    } else if (GameOverCause == GameOverType::Stalking) {
        Say(Line::RavozaStalkingReaction, Concern, kRavozasLineTime);
    }
}

}  // namespace zv
