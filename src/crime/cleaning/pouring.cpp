/*
 * Pours or drops a bucket from a ledge, and handles the liquid that falls and a small inset view
 * of it. BucketPourScript finds the bucket through her pick-up and, when its prompt fires, passes
 * the ledge and its settings to her facets and stops her moving. LiquidColliderScript works alone
 * from then on: it wets a matching student it touches, and poured liquid leaves a pool at ground
 * level. The inset is opened by a button during the pour or drop and closes itself.
 */
#include "crime/cleaning/pouring.h"

#include "crime/blood/blood_pool_script.h"
#include "crime/cleaning/bucket_script.h"
#include "crime/cleaning/washing.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/audio_clip_player.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"

namespace zv {
namespace {

constexpr float kShowSeconds = 15, kThrowForce = 400, kSpreadRate = 2, kSplashHeight = 1.5f;
const Vec3 kForecourtView{2.875f, 0.8f, -35.625f};

void SplashAt(const Node& splash, const Vec3& position) {
    Instantiate(splash, position);
    AudioClipPlayer::Play("liquid_splash", position, 5, 20);
}

}  // namespace

// Leaves Timer alone, so a call while the view is open moves it without extending its 15 seconds.
void SplashCameraScript::ShowFrom(const Vec3& position, float yaw) {
    Show = true;
    MyCamera->SetEnabled(true);
    GetNode().SetPose(position, Euler(0, yaw, 0));
}

void SplashCameraScript::Update() {
    Rect& view = MyCamera->Viewport;
    Ease(view.Width, Show ? 0.4f : 0);
    Ease(view.Height, Show ? 0.71104f : 0);
    if (!Show) {
        // The camera stays on until the picture has nearly shrunk away, so that the closing can be
        // seen.
        if (view.Width < 0.1f) MyCamera->SetEnabled(false);
    } else if (TimerPassed(Timer, kShowSeconds)) {
        Show = false;
        Timer = 0;
    }
}

void BucketPourScript::Update() {
    ZelvireScript& z = *Zelvire;
    const Ref<BucketScript> bucket = Facet<ZelvireHands>(z).PickUp ? Facet<ZelvireHands>(z).PickUp->Bucket : nullptr;
    // A drop needs all five dumbbells; four offer nothing. If the bucket is full as well, pouring
    // takes precedence.
    const bool loaded = bucket && (bucket->Full || bucket->Dumbbells == kMostDumbbells);
    OfferIf(*Prompt, loaded);
    if (loaded) {
        Prompt->SetLabel(kPromptA, bucket->Full ? "     Pour" : "     Drop");
        if (Prompt->Fired()) bucket->Full ? StartPour() : StartDrop();
    }
    // The view is offered for any drop, but for a pour only from a ledge marked "Low".
    if (((Facet<ZelvireActions>(z).Pouring && PourHeight == "Low") || Facet<ZelvireActions>(z).BucketDropping) &&
        Input::Pressed(Button::B))
        SplashCamera->ShowFrom(kForecourtView, 45);
}

void BucketPourScript::StartPour() {
    ZelvireScript& z = *Zelvire;
    // The ledge goes into the same Stool slot that the shower uses for its spot.
    Facet<ZelvireHands>(z).Stool = GetNode();
    Facet<ZelvireActions>(z).CanMove = false;
    Facet<ZelvireActions>(z).Pouring = true;
    // Distance, height and time belong to the ledge, so each ledge can have its own pour without a
    // change here.
    Facet<ZelvireMotion>(z).PourDistance = PourDistance;
    Facet<ZelvireAnims>(z).PourHeight = PourHeight;
    Facet<ZelvireMotion>(z).PourTime = PourTime;
}

void BucketPourScript::StartDrop() {
    ZelvireScript& z = *Zelvire;
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade("f02_bucketDrop_00");
    Facet<ZelvireRig>(z).MyController->SetRadius(0);
    Facet<ZelvireActions>(z).BucketDropping = true;
    Facet<ZelvireHands>(z).DropSpot = GetNode();
    Facet<ZelvireActions>(z).CanMove = false;
}

void LiquidColliderScript::Start() {
    AudioClipPlayer::Play("bucket_pour", GetNode().Position(), 5, 15);
    // Only thrown liquid gets a push, along its own facing; poured liquid starts without one.
    if (Bucket) GetNode().Get<Rigidbody>()->AddRelativeForce(kForward * kThrowForce);
}

void LiquidColliderScript::Update() {
    Node& node = GetNode();
    if (Bucket) {
        // Adds the same amount to each axis: half a second makes it 1 larger in all three.
        node.SetLocalScale(node.LocalScale() + kSpreadRate * Time::Delta());
    } else if (node.Position().y < 0) {
        // It has passed below 0 by now, so the splash is put back at ground level and the pool
        // slightly above it.
        SplashAt(*Splash, WithY(node.Position(), 0));
        // A bloody pool goes under BloodParent, while other liquid is laid with no parent.
        LayPool(*Pool, WithY(node.Position(), kDecalLift), Blood ? Ref<Node>(BloodParent) : nullptr).Grow = true;
        // Gone after one pool; otherwise it would lay another each frame below the ground.
        node.Destroy();
    }
}

void LiquidColliderScript::OnTriggerEnter(Collider& other) {
    const Ref<StudentScript> student = other.GetNode().Get<StudentScript>();
    // Returns only if the student matches neither ID, so either match is enough to be soaked.
    if (!student ||
        (Facet<StudentIdentity>(student).StudentID != kVivedaID &&
         Facet<StudentIdentity>(student).StudentID != Facet<StudentSchool>(student).StudentManager->RivalID))
        return;
    SplashAt(*Splash, WithY(GetNode().Position(), kSplashHeight));
    // The flags are set before GetWet, so they are in place when it runs. Liquid can be both
    // bloody and gasoline.
    if (Blood) Facet<StudentMishaps>(student).Bloody = true;
    if (Gas) Facet<StudentMishaps>(student).Gas = true;
    Facet<StudentMethods>(student).GetWet();
}

}  // namespace zv
