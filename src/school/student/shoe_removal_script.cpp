/*
 * Runs a student's change of shoes as stages hung on the times of one clip. Start begins the
 * indoor change, and LeavingSchool begins the reverse one with the two pairs swapped, so both
 * share the same stages. Update compares the clip's time with the next due time and lets Perform
 * do the step and advance stage_. A disturbance makes PutOnShoes run the remaining stages at once.
 */
#include "school/student/shoe_removal_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"

namespace zv {
namespace {

constexpr int kLeftSide = 0;
constexpr int kRightSide = 1;
constexpr std::string_view kLockerClip = "lockerShoes";
constexpr int kRows = 5;
constexpr float kRowHeight = 0.3f;
// Below the top of the row: each compartment has two shelves.
constexpr float kIndoorShelf = 0.29f;
constexpr float kOutdoorShelf = 0.14f;
constexpr float kFloorHeight = 0.05f;
const Vec3 kInHolder(0.041f, 0.04271515f, 0);
const Vec3 kOnFloor(0.272f, 0, 0.552f);
const Vec3 kOnFloorAngles(0, 186.878f, 0);
// These two scales cancel out: a shoe on a foot scaled by 0.9 is scaled by 1.111113, and the
// product is about 1, so the shoe keeps its width over a thinner foot.
const Vec3 kFootInSock(0.9f, 1, 0.9f);
const Vec3 kShoeOverSock(1.111113f, 1, 1.111113f);

/// When each stage is due, in seconds of the clip. The slide takes as long as it takes.
constexpr float kStageTimes[] = {1.1f, 2, 0, 3.4f, 4.4f, 5.6f, 6.8f, 7.6f, 8.5f};

}  // namespace

// Ids count down the rows and wrap after five: id 1 gets row 5, id 2 row 4, id 5 row 1 and id 6
// row 5 again. Id 0 gets 6, one above the top row.
int ShoeRemovalScript::GetHeight(int student_id) const {
    const StudentManagerScript& manager = *Facet<StudentSchool>(Student).StudentManager;
    if (student_id == kVivedaID || student_id == manager.RivalID || student_id == manager.SuitorID) return kRows;
    return student_id == 0 ? kRows + 1 : kRows - (student_id - 1) % kRows;
}

void ShoeRemovalScript::Start() {
    // PutOnShoes may already have called this; a second pass would make another holder and restart
    // the change.
    if (Locker) return;
    Height = GetHeight(Facet<StudentIdentity>(Student).StudentID);
    Locker = Facet<StudentSchool>(Student).StudentManager->Lockers->List[Facet<StudentIdentity>(Student).StudentID];
    holder_ = Instantiate(*NewPairOfShoes, Locker);
    holder_->AttachTo(*Locker,
                      {0, Height * kRowHeight - kIndoorShelf, Facet<StudentIdentity>(Student).Male ? 0.04f : 0.05f},
                      {0, -180, 0});
    for (const int side : {kLeftSide, kRightSide}) {
        school_shoes_[side] = holder_->Child(side);
        // Noted before a stage moves the shoes, because PutOn uses these places for either pair.
        positions_on_feet_[side] = CasualShoes[side]->LocalPosition();
    }
    Begin(CasualShoes, school_shoes_, "00");
}

void ShoeRemovalScript::LeavingSchool() {
    // Without set-up, the whole indoor change is done at once, so that there is an indoor pair to
    // take off. It must come before the next two lines: PutOnShoes disables the component, and
    // leaving_ would select the wrong texture and shelf.
    if (!Locker) PutOnShoes();
    SetEnabled(true);
    leaving_ = true;
    Begin(school_shoes_, CasualShoes, "01");
}

void ShoeRemovalScript::Begin(const Pair& current, const Pair& next, std::string_view clip_ending) {
    current_shoes_ = current;
    new_shoes_ = next;
    // Worn shoes are hidden behind the texture, so both pairs have to be shown again, as does the
    // holder, which Finish and PutOnShoes hide.
    for (const Ref<Node>& shoe : current) shoe->SetLocalScale(kShoeOverSock).SetActive(true);
    for (const Ref<Node>& shoe : next) shoe->SetActive(true);
    holder_->SetActive(true);
    if (!Facet<StudentFace>(Student).AoT) Facet<StudentMethods>(Student).RemoveShoes();

    removal_clip_ = Facet<StudentMethods>(Student).ClipFor(fmt::format("shoeChange{}_{}", Height, clip_ending));
    Facet<StudentBody>(Student).CharacterAnimation->AlwaysAnimate = true;
    Facet<StudentBody>(Student).CharacterAnimation->Restart(removal_clip_);
    Locker->Get<Animation>()->Play(kLockerClip).Time = 0;
    stage_ = Stage::TakeOut;
}

void ShoeRemovalScript::Update() {
    StudentScript& student = *Student;
    if (Facet<StudentSenses>(student).DiscCheck || Facet<StudentFate>(student).Dying ||
        Facet<StudentSenses>(student).Alarmed || Facet<StudentMishaps>(student).Splashed ||
        Facet<StudentInterruptions>(student).TurnOffRadio) {
        PutOnShoes();
        Facet<StudentDay>(student).Routine = false;
        return;
    }
    Facet<StudentMethods>(student).SettleAt(*Facet<StudentDay>(student).CurrentDestination);

    // In a time skip several stages can fall into one frame.
    const ClipState& clip = Facet<StudentBody>(student).CharacterAnimation->CrossFade(removal_clip_);
    // A jump from 1.0 to 2.5 seconds runs TakeOut and PutDown, then reaches Slide, whose due time
    // of 0 has already passed. Finish has no entry in kStageTimes, so the bound is tested before
    // the table is read.
    while (stage_ < Stage::Finish && clip.Time >= kStageTimes[static_cast<int>(stage_)]) {
        // The slide takes one step per frame and holds back the later stages. If the clip stands
        // at 4.5 seconds when it ends, both shoes drop in that frame.
        if (stage_ == Stage::Slide && !SlideHolder()) return;
        Perform(stage_);
    }
    if (stage_ == Stage::Finish && clip.Finished()) Finish();
}

void ShoeRemovalScript::LateUpdate() {
    for (const Ref<Node>& foot : Feet) foot->SetLocalScale(stage_ < Stage::PutOnRight ? kFootInSock : kOne);
}

bool ShoeRemovalScript::SlideHolder() {
    holder_->SetLocalPose(MoveTowards(holder_->LocalPosition(), kOnFloor, Time::Delta()),
                          RotateTowards(holder_->LocalRotation(), Euler(kOnFloorAngles), 360 * Time::Delta()));
    // PutDown has made the locker the parent, so this height is in the locker's space, where
    // kOnFloor has y 0.
    return holder_->LocalPosition().y == 0;
}

void ShoeRemovalScript::Drop(int side) {
    Node& shoe = *current_shoes_[side];
    shoe.SetParent(nullptr);
    shoe.SetLocalScale(1).SetEulerAngles({0, YawOf(shoe.Forward()), 0}).SetY(kFloorHeight);
}

void ShoeRemovalScript::PutOn(int side) {
    new_shoes_[side]->AttachTo(*Feet[side], positions_on_feet_[side]);
    new_shoes_[side]->SetLocalScale(kShoeOverSock);
}

void ShoeRemovalScript::Perform(Stage stage) {
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    switch (stage) {
        case Stage::TakeOut:
            holder_->SetParent(Facet<StudentBody>(Student).LeftHand);
            break;
        case Stage::PutDown:
            holder_->SetParent(Locker);
            break;
        case Stage::Slide:
            // Completes any turn left over from SlideHolder, and replaces the whole slide when
            // PutOnShoes skips it.
            holder_->SetLocalPosition(kOnFloor).SetLocalEulerAngles(kOnFloorAngles);
            Facet<StudentBody>(Student).MyAudio->PlayOneShot("shoes_down");
            break;
        case Stage::DropRight:
        case Stage::DropLeft:
            Drop(stage == Stage::DropRight ? kRightSide : kLeftSide);
            break;
        case Stage::PutOnLeft:
            PutOn(kLeftSide);
            break;
        case Stage::PutOnRight:
            PutOn(kRightSide);
            if (!Facet<StudentFace>(Student).AoT &&
                Facet<StudentClothes>(Student).Schoolwear == SchoolwearType::Uniform &&
                !Facet<StudentClothes>(Student).ClubAttire) {
                looks.WearOnFeet(leaving_ ? looks.CasualTexture : looks.UniformTexture);
            }
            for (const Ref<Node>& shoe : new_shoes_) shoe->SetActive(false);
            // PutOnShoes can disable the component before another LateUpdate, so the feet get
            // their full size back here.
            for (const Ref<Node>& foot : Feet) foot->SetLocalScale(kOne);
            break;
        case Stage::PickUp:
            for (const Ref<Node>& shoe : current_shoes_) shoe->SetParent(holder_);
            holder_->SetParent(Facet<StudentBody>(Student).RightHand);
            break;
        case Stage::PutAway:
            // In row 3 the outdoor pair goes to 0.9 - 0.14 = 0.76 on arrival, and the indoor pair
            // to 0.9 - 0.29 = 0.61 on leaving.
            holder_->AttachTo(*Locker, {0, Height * kRowHeight - (leaving_ ? kIndoorShelf : kOutdoorShelf), -0.01f},
                              {0, 180, 0});
            current_shoes_[kLeftSide]->AttachTo(*holder_, kInHolder * Vec3(-1, 1, 1));
            current_shoes_[kRightSide]->AttachTo(*holder_, kInHolder);
            break;
        case Stage::Finish:
        case Stage::Done:
            return;
    }
    stage_ = static_cast<Stage>(static_cast<int>(stage) + 1);
}

void ShoeRemovalScript::Finish() {
    StudentScript& student = *Student;
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = false;
    Facet<StudentDay>(student).Routine = true;
    SetEnabled(false);
    stage_ = Stage::Done;
    // Nobody can see them behind the shut door.
    holder_->SetActive(false);
    Locker->Get<Animation>()->Stop();

    // Must be read before the exchange below sets Indoors. On arrival the old value is false, so
    // the student may talk; on leaving it is true, so talking ends and the way out begins.
    Facet<StudentDay>(student).CanTalk = !Facet<StudentDay>(student).Indoors;
    if (std::exchange(Facet<StudentDay>(student).Indoors, true)) {
        Facet<StudentMethods>(student).HeadFor(Facet<StudentSchool>(student).StudentManager->Hangouts->List[0]);
        Facet<StudentDay>(student).Leaving = true;
        // The phase stops at the last block: with 9 blocks, 7 becomes 8 and 8 stays 8.
        Facet<StudentDay>(student).Phase =
            std::min(Facet<StudentDay>(student).Phase + 1, Facet<StudentDay>(student).ScheduleBlocks.Size() - 1);
    }
}

void ShoeRemovalScript::PutOnShoes() {
    Start();
    while (stage_ < Stage::Finish) Perform(stage_);
    stage_ = Stage::Done;
    holder_->SetActive(false);

    Animation& door = *Locker->Get<Animation>();
    ClipState& swing = door.Play(kLockerClip);
    // Sample applies the clip's last pose at once, before Stop ends the clip.
    swing.Time = swing.Length();
    door.Sample();
    door.Stop();

    Facet<StudentDay>(Student).Indoors = Facet<StudentDay>(Student).CanTalk = true;
    Facet<StudentBody>(Student).CharacterAnimation->AlwaysAnimate = false;
    SetEnabled(false);
}

}  // namespace zv
