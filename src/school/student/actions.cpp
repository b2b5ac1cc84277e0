// What a student does at the spot of a schedule block.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/lockers/tall_locker_script.h"
#include "school/looks/pieces.h"
#include "school/love/love_manager_script.h"
#include "school/manager/cleaning_manager_script.h"
#include "school/manager/grading_paper_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/lunch.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/schemes/rival_phone_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

constexpr float kTooNervousToChat = 1.66666f;
constexpr float kRoofHeight = 11;
constexpr float kOverhearingDistance = 3;
constexpr int kSocializingTopic = 11;
constexpr int kTaskReported = 3;
constexpr float kPaperScale = 0.005f;
constexpr float kChalkDustFrom = 1.166666f;
constexpr float kChalkDustUntil = 6.166666f;

void Play(StudentScript& student, std::string_view clip) {
    student.CharacterAnimation->CrossFade(clip);
}

void Idle(StudentScript& student) {
    Play(student, student.IdleAnim);
}

void ChatOrIdle(StudentScript& student, bool at_ease) {
    // Chatter both plays the current gesture and picks the next, so an uneasy student skips it
    // altogether.
    if (!at_ease) return Idle(student);
    student.SpeechLines->Play();
    student.Chatter();
}

/// True once she has spotted her phone in the communal locker.
bool FindsLostPhone(StudentScript& student) {
    const Ref<RivalPhoneScript> phone = student.StudentManager->CommunalLocker->RivalPhone;
    // After the find, the flag alone gives the answer, so the line is said once and callers return
    // before another clip replaces the discovery. With no active phone in the locker the answer is
    // false and they carry on as usual.
    if (student.EndSearch || !phone || !phone->GetNode().IsActive()) return student.EndSearch;
    Play(student, student.DiscoverPhoneAnim);
    student.Say(student.LostPhoneSubtitleType(), 2, 5);
    student.EndSearch = true;
    student.Routine = false;
    return true;
}

void TakeNotes(StudentScript& student) {
    if (!student.Depressed) student.Pen->SetActive(true);
    student.Phone->SetActive(false);
    // The sheet is made once and kept in `MyPaper`; later lessons find it there.
    if (!student.MyPaper) {
        // The sheet is shifted away from the middle of the world: a student at x = -5 gets hers
        // 0.4 further to the negative side, one at x = 5 as far to the positive.
        const Vec3 on_desk(student.Position().x < 0 ? -0.4f : 0.4f, 0.772f, 0);
        student.MyPaper = Instantiate(*student.Paper, student.Seat->Position() + on_desk, Euler(0, 0, -90),
                                      student.StudentManager->Papers)
                              .SetLocalScale(kPaperScale);
    }
    Play(student, student.SitAnim);
}

void PassTimeAtDesk(StudentScript& student) {
    // Away from the seat nothing is played, so the clip already running goes on.
    if (student.Seat->DistanceTo(student.Position()) >= 0.5f) return;
    if (student.Phoneless) return Play(student, "f02_sadDeskSit_00");
    // The phone is posed only as it is brought out, not in each frame that she texts.
    if (!student.Phone->IsActiveSelf()) {
        student.Phone->SetLocalPosition({0.02f, 0.01f, 0.02f}).SetLocalEulerAngles({-15, 30, 0}).SetActive(true);
    }
    Play(student, student.DeskTextAnim);
}

// The order of the cases matters. A class whose teacher is missing or not speaking texts, whatever
// its clothes; next, club attire under a dress code makes her idle. Only then does a lesson mean
// notes, and free time the phone.
void SitAtDesk(StudentScript& student) {
    if (student.Rival && student.Phoneless && Facet<ZelvireActions>(student.Zelvire).CanMove && FindsLostPhone(student))
        return;
    const Ref<StudentScript> teacher = student.StudentManager->Teachers[student.Class];
    const bool class_time = student.Clock->IsClassTime();
    // Teach starts these speech lines, so the pupils take notes while their teacher is really
    // talking.
    if (class_time && !(teacher && teacher->SpeechLines->IsPlaying())) {
        Play(student, student.DeskTextAnim);
    } else if (student.DressCode && student.ClubAttire) {
        Idle(student);
    } else if (class_time) {
        TakeNotes(student);
    } else {
        PassTimeAtDesk(student);
    }
}

void AttendClub(StudentScript& student) {
    // Under a dress code she waits idle until she has changed into club attire.
    Play(student, student.DressCode && !student.ClubAttire ? student.IdleAnim : student.ClubAnim);
    if (student.Club == ClubType::Occult && student.StudentID != kOccultLeaderID) student.OccultBook->SetActive(true);
}

void LeaveSchool(StudentScript& student) {
    // A student with a meeting set stands and waits instead of leaving.
    if (student.MeetTime != 0) return Idle(student);
    student.StopMover();
    student.CanTalk = student.Routine = false;
    const LoveManagerScript& love = *student.StudentManager->LoveManager;
    // A suitor who has been left a note takes it from the locker and goes on to the confession;
    // everyone else changes shoes to go home.
    if (love.Suitor == student && love.LeftNote) {
        student.CharacterAnimation->AlwaysAnimate = true;
        Play(student, "keepNote_00");
        student.ShoeRemoval->Locker->Get<Animation>()->Play("lockerKeepNote");
        student.Confessing = true;
    } else {
        student.ShoeRemoval->SetEnabled(true);
        student.ShoeRemoval->LeavingSchool();
    }
}

void GradePapers(StudentScript& student) {
    Play(student, "f02_deskWrite");
    if (student.GradingPaper) student.GradingPaper->Writing = true;
    student.Obstacle->SetEnabled(true);
    student.Pen->SetActive(true);
}

/// Plays the clip once at a point of the route, then heads for the next. True when it sets off.
bool WorkAlongRoute(StudentScript& student, const Node& route, std::string_view clip, int& point, float& timer) {
    // `point` and `timer` belong to the caller, so patrolling and cleaning each keep their own
    // place. The time at a point is the length of the clip, and after the last point the route
    // wraps: with four children, point 3 leads back to 0. The true result comes in the single
    // frame of setting off, which callers use to change what belongs to the old spot.
    timer += Time::Delta();
    if (timer < (*student.CharacterAnimation)[clip].Length()) return false;
    point = point + 1 < route.ChildCount() ? point + 1 : 0;
    student.HeadFor(route.Child(point));
    timer = 0;
    return true;
}

void Patrol(StudentScript& student, const ListScript& routes, std::string_view clip) {
    Play(student, clip);
    const bool moved_on =
        WorkAlongRoute(student, *routes.List[student.StudentID], clip, student.PatrolID, student.PatrolTimer);
    // The texter's overlay is given full weight as she leaves a point, so it shows on the walk to
    // the next.
    if (moved_on && student.StudentID == kTexterID) (*student.CharacterAnimation)["f02_topHalfTexting_00"].Weight = 1;
}

void Read(StudentScript& student) {
    // Phase 0 is the sitting down; once she reads, nothing here needs doing and the reading clip
    // runs on.
    if (student.ReadPhase != 0) return;
    Animation& animation = *student.CharacterAnimation;
    // Asking for the clip again each frame doesn't restart it, so its time shows how far she has
    // sat down.
    const ClipState& sitting_down = animation.CrossFade(student.BookSitAnim);
    const bool seated = sitting_down.Time > sitting_down.Length();
    // The change to reading hangs on this clip's time, so it is kept animating until she is
    // seated.
    animation.AlwaysAnimate = !seated;
    if (seated) {
        Play(student, student.BookReadAnim);
        student.ReadPhase = 1;
    } else if (sitting_down.Time > 1) {
        // The book appears one second into the clip, while she is still sitting down.
        student.OccultBook->SetActive(true);
    }
}

void Cuddle(StudentScript& student) {
    if (!student.Partner || Distance(student.Position(), student.Partner->Position()) >= 1) return Idle(student);
    // The flag doubles as a marker: hearts and blush start in the first frame together, not in
    // each one.
    if (!std::exchange(student.Hearts->EmissionEnabled, true)) {
        student.Hearts->Play();
        student.SetBlush(1);
    }
    Play(student, student.CuddleAnim);
}

void Teach(StudentScript& student) {
    if (!student.Clock->IsClassTime()) return Play(student, "f02_teacherPodium_00");
    student.SpeechLines->Play();
    Play(student, student.TeachAnim);
}

void Loiter(StudentScript& student) {
    // The visible cigarette shows that the change is made, so the task is no longer looked up and
    // the new waiting clip stays.
    if (!student.Cigarette->IsActiveSelf() && TaskGlobals::GetTaskStatus(kSmokerID) == kTaskReported) {
        student.WaitAnim = "f02_smokeAttempt_00";
        ShowAll({student.Cigarette, student.Lighter}, true);
    }
    Play(student, student.WaitAnim);
}

void BeatErasers(StudentScript& student) {
    // Point 0 of the rooftop route borrows the window clip, and neither push nor chalk dust
    // belongs to it. The stay there is still timed by the rooftop clip, which is the one Clean
    // hands to WorkAlongRoute.
    if (student.CleanID == 0) return Play(student, student.CleanAnims[kWindowRole]);
    if (!SchoolGlobals::RoofFence) student.OfferPush();
    Play(student, student.CleanAnims[kRooftopRole]);
    // The dust flies for 5 seconds of each stay, from 1.166666 to 6.166666 on the timer that
    // WorkAlongRoute sets back to 0.
    if (student.CleanTimer > kChalkDustFrom && student.CleanTimer < kChalkDustUntil) student.ChalkDust->Play();
}

void Clean(StudentScript& student) {
    const std::string& clip = student.CleanAnims[student.CleaningRole];
    if (student.CleaningRole == kRooftopRole) {
        BeatErasers(student);
    } else {
        Play(student, clip);
        // The flag set by OfferDrowning keeps the prompt from being relabelled in each frame.
        if (student.CleaningRole == kToiletRole && !student.Drownable) student.OfferDrowning();
    }

    // Everything after this line runs as she leaves the point. Offers made there must be taken
    // back, or she could be pushed or drowned on the way to the next.
    if (!WorkAlongRoute(student, *student.CleaningSpot, clip, student.CleanID, student.CleanTimer)) return;
    if (std::exchange(student.Pushable, false)) student.Prompt->SetLabel(kPromptA, "     Talk");
    if (std::exchange(student.Drownable, false)) student.StudentManager->UpdateMe(student.StudentID);
}

}  // namespace

// Meant to be called every frame while she is at her spot: the helpers add up frame time, start
// things on the first pass and otherwise keep asking for the same clip. Some clear `Routine` when
// something else takes over, as at the lockers or on finding the phone.
void StudentScript::PerformAction() {
    using Action = StudentActionType;
    switch (CurrentAction()) {
        case Action::AtLocker:
            return Idle(*this);
        case Action::Socializing:
            // Love-sick mode lets even a paranoid student chat here, though not when she sits and
            // socializes.
            return ChatOrIdle(*this, Paranoia <= kTooNervousToChat || GameGlobals::LoveSick);
        case Action::Gaming:
            return Play(*this, GameAnim);
        case Action::Shamed:
            return Play(*this, SadSitAnim);
        case Action::Slave:
            return Play(*this, BrokenSitAnim);
        case Action::Relax:
            return Play(*this, RelaxAnim);
        case Action::SitAndTakeNotes:
            return SitAtDesk(*this);
        case Action::Stalk:
            if (Male) SetBlush(1);
            return Play(*this, StalkAnim);
        case Action::ClubAction:
            return AttendClub(*this);
        case Action::SitAndSocialize:
            return ChatOrIdle(*this, Paranoia <= kTooNervousToChat);
        case Action::SitAndEatBento:
            return EatLunch(*this);
        case Action::ChangeShoes:
            return LeaveSchool(*this);
        case Action::GradePapers:
            return GradePapers(*this);
        case Action::Patrol:
            return Patrol(*this, *StudentManager->Patrols, PatrolAnim);
        case Action::Read:
            return Read(*this);
        case Action::Texting:
            if (IsOnRoof()) SmartPhone->SetActive(true);
            return Play(*this, "f02_texting_00");
        case Action::Mourn:
            return Play(*this, "f02_brokenSit_00");
        case Action::Cuddle:
            return Cuddle(*this);
        case Action::Teaching:
            return Teach(*this);
        case Action::SearchPatrol:
            // The search can succeed only at the first point of the route. On a find she must not
            // go on to Patrol, which would replace the discovery clip and in time send her
            // walking.
            if (PatrolID == 0 && FindsLostPhone(*this)) return;
            return Patrol(*this, *StudentManager->SearchPatrols, SearchPatrolAnim);
        case Action::Wait:
            return Loiter(*this);
        case Action::Clean:
            return Clean(*this);
    }
}

void StudentScript::Chatter() {
    // Nothing changes until the current gesture has played to its end.
    if (!PlayThrough(RandomAnim)) return;
    PickRandomAnim();
    // The same gesture may come up twice running.
    CharacterAnimation->Restart(RandomAnim);
}

void StudentScript::PickRandomAnim() {
    RandomAnim = Random::Pick(AnimationNames);
    // Chatter comes here between gestures, so the player learns the opinion by being nearer than 3
    // units at that moment; passing by in the middle of a gesture teaches nothing.
    if (CurrentAction() != StudentActionType::Socializing || DistanceToPlayer >= kOverhearingDistance) return;
    Facet<ZelvireSchool>(Zelvire).NotificationManager->LearnOpinion(kSocializingTopic, StudentID);
}

bool StudentScript::IsOnRoof() const {
    return Position().y > kRoofHeight;
}

void StudentScript::OfferPush() {
    Prompt->SetLabel(kPromptA, "     Push");
    Prompt->HideButton[kPromptA] = false;
    // Clean reads this flag on leaving the point and puts the Talk label back.
    Pushable = true;
}

void StudentScript::OfferDrowning() {
    Prompt->SetLabel(kPromptA, "     Drown");
    Prompt->HideButton[kPromptA] = false;
    // On leaving, Clean clears this and has the student manager update her, where a push offer
    // just gets its old label back.
    Drownable = true;
}

}  // namespace zv
