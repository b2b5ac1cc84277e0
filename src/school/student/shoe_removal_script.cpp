#include "school/student/shoe_removal_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"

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
const Vec3 kFootInSock(0.9f, 1, 0.9f);
const Vec3 kShoeOverSock(1.111113f, 1, 1.111113f);

/// When each stage is due, in seconds of the clip. The slide takes as long as it takes.
constexpr float kStageTimes[] = {1.1f, 2, 0, 3.4f, 4.4f, 5.6f, 6.8f, 7.6f, 8.5f};

}  // namespace

int ShoeRemovalScript::GetHeight(int student_id) const {
    const StudentManagerScript& manager = *Student->StudentManager;
    if (student_id == kVivedaID || student_id == manager.RivalID || student_id == manager.SuitorID) return kRows;
    return student_id == 0 ? kRows + 1 : kRows - (student_id - 1) % kRows;
}

void ShoeRemovalScript::Start() {
    if (Locker) return;
    Height = GetHeight(Student->StudentID);
    Locker = Student->StudentManager->Lockers->List[Student->StudentID];
    holder_ = Instantiate(*NewPairOfShoes, Locker);
    holder_->AttachTo(*Locker, {0, Height * kRowHeight - kIndoorShelf, Student->Male ? 0.04f : 0.05f}, {0, -180, 0});
    for (const int side : {kLeftSide, kRightSide}) {
        school_shoes_[side] = holder_->Child(side);
        positions_on_feet_[side] = CasualShoes[side]->LocalPosition();
    }
    Begin(CasualShoes, school_shoes_, "00");
}

void ShoeRemovalScript::LeavingSchool() {
    if (!Locker) PutOnShoes();
    SetEnabled(true);
    leaving_ = true;
    Begin(school_shoes_, CasualShoes, "01");
}

void ShoeRemovalScript::Begin(const Pair& current, const Pair& next, std::string_view clip_ending) {
    current_shoes_ = current;
    new_shoes_ = next;
    for (const Ref<Node>& shoe : current) shoe->SetLocalScale(kShoeOverSock).SetActive(true);
    for (const Ref<Node>& shoe : next) shoe->SetActive(true);
    holder_->SetActive(true);
    if (!Student->AoT) Student->RemoveShoes();

    removal_clip_ = Student->ClipFor(fmt::format("shoeChange{}_{}", Height, clip_ending));
    Student->CharacterAnimation->AlwaysAnimate = true;
    Student->CharacterAnimation->Restart(removal_clip_);
    Locker->Get<Animation>()->Play(kLockerClip).Time = 0;
    stage_ = Stage::TakeOut;
}

void ShoeRemovalScript::Update() {
    StudentScript& student = *Student;
    if (student.DiscCheck || student.Dying || student.Alarmed || student.Splashed || student.TurnOffRadio) {
        PutOnShoes();
        student.Routine = false;
        return;
    }
    student.SettleAt(*student.CurrentDestination);

    // In a time skip several stages can fall into one frame.
    const ClipState& clip = student.CharacterAnimation->CrossFade(removal_clip_);
    while (stage_ < Stage::Finish && clip.Time >= kStageTimes[static_cast<int>(stage_)]) {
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
    CosmeticScript& looks = *Student->Cosmetic;
    switch (stage) {
        case Stage::TakeOut:
            holder_->SetParent(Student->LeftHand);
            break;
        case Stage::PutDown:
            holder_->SetParent(Locker);
            break;
        case Stage::Slide:
            holder_->SetLocalPosition(kOnFloor).SetLocalEulerAngles(kOnFloorAngles);
            Student->MyAudio->PlayOneShot("shoes_down");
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
            if (!Student->AoT && Student->Schoolwear == SchoolwearType::Uniform && !Student->ClubAttire) {
                looks.WearOnFeet(leaving_ ? looks.CasualTexture : looks.UniformTexture);
            }
            for (const Ref<Node>& shoe : new_shoes_) shoe->SetActive(false);
            for (const Ref<Node>& foot : Feet) foot->SetLocalScale(kOne);
            break;
        case Stage::PickUp:
            for (const Ref<Node>& shoe : current_shoes_) shoe->SetParent(holder_);
            holder_->SetParent(Student->RightHand);
            break;
        case Stage::PutAway:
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
    student.CharacterAnimation->AlwaysAnimate = false;
    student.Routine = true;
    SetEnabled(false);
    stage_ = Stage::Done;
    // Nobody can see them behind the shut door.
    holder_->SetActive(false);
    Locker->Get<Animation>()->Stop();

    student.CanTalk = !student.Indoors;
    if (std::exchange(student.Indoors, true)) {
        student.HeadFor(student.StudentManager->Hangouts->List[0]);
        student.Leaving = true;
        student.Phase = std::min(student.Phase + 1, student.ScheduleBlocks.Size() - 1);
    }
}

void ShoeRemovalScript::PutOnShoes() {
    Start();
    while (stage_ < Stage::Finish) Perform(stage_);
    stage_ = Stage::Done;
    holder_->SetActive(false);

    Animation& door = *Locker->Get<Animation>();
    ClipState& swing = door.Play(kLockerClip);
    swing.Time = swing.Length();
    door.Sample();
    door.Stop();

    Student->Indoors = Student->CanTalk = true;
    Student->CharacterAnimation->AlwaysAnimate = false;
    SetEnabled(false);
}

}  // namespace zv
