// The everyday actions that she plays out while she can't move.

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "player/input/input_device_script.h"
#include "player/items/glove_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/busy_blocks.h"
#include "player/zelvire/digging.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/audio_clip_player.h"
#include "school/lockers/tall_locker_script.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

constexpr float kPushed = 0.5f;
/// A skip nudges her up by this much a frame, so that her controller keeps being moved.
constexpr float kSkipNudge = 0.0001f;

void SkipTime(ZelvireScript& z) {
    constexpr float kSanityPerSecond = 0.17f;
    z.CharacterAnimation->CrossFade("f02_timeSkip_00");
    // Set again each frame, so the small nudges below never add up to a rise.
    z.GetNode().SetY(z.TimeSkipHeight);
    z.MyController->Move(kUp * kSkipNudge);
    z.SetSanity(z.Sanity() + kSanityPerSecond * Time::Delta());
}

void ChangeClothes(ZelvireScript& z) {
    // The clip is started elsewhere; this only waits for its end, and the clothes change then.
    if (!z.CharacterAnimation->Finished("f02_changing_00")) return;
    z.EndAction(z.ChangingClothes);
    z.MyLocker->UpdateSchoolwear();
}

void Bathe(ZelvireScript& z) {
    z.SettleAt(*z.Stool);
    // She stays bloody until the clip has finished; only then is her bloodiness cleared, all at
    // once.
    if (!z.CharacterAnimation->CrossFade("f02_stoolBathing_00").Finished()) return;
    z.SetBloodiness(0);
    z.EndAction(z.Bathing);
}

void TakeGlovesOff(ZelvireScript& z) {
    if (z.CharacterAnimation->CrossFade("f02_removeGloves_00").Finished()) {
        Node& gloves = z.Gloves->GetNode();
        gloves.Get<Rigidbody>()->Release();
        // Off her body the gloves become an object of their own again, and their node is needed
        // for that, so z.Gloves is cleared only afterwards.
        gloves.SetParent(nullptr);
        gloves.SetActive(true);
        z.Gloved = false;
        z.Gloves = nullptr;
        z.SetUniform();
    } else if (z.InputDevice->Type == InputDeviceType::Gamepad ? Input::Value(Axis::DpadY) <= -kPushed
                                                               : !Input::Released(Key::Digit1)) {
        // The button is still held and the clip still runs, so the action goes on. Letting go
        // early falls through to the end below with the gloves still on.
        return;
    }
    z.GloveTimer = 0;
    z.EndAction(z.Degloving);
}

void PractiseKicks(ZelvireScript& z) {
    if (ClubGlobals::Club != ClubType::MartialArts) return;
    ClipState& kick = z.CharacterAnimation->Play("f02_kick_23");
    // Rewinds the finished kick, so she repeats it for as long as the activity lasts.
    if (kick.Finished()) kick.Time = 0;
}

void StepOutOfHiding(ZelvireScript& z) {
    z.MoveTowardsTarget(z.ExitSpot->Position());
    z.CharacterAnimation->CrossFade(z.IdleAnim);
    // She is out as soon as she comes within 0.1 of the exit spot, or after one second at the
    // latest, so an obstacle cannot hold her here.
    if (!TimerPassed(z.ExitTimer, 1) && z.GetNode().DistanceTo(*z.ExitSpot) >= 0.1f) return;
    z.Uncrouch();
    z.MyController->SetRadius(kZelvireRadius);
    // Arriving early leaves the timer partly run, so it is cleared for the next time she hides.
    z.ExitTimer = 0;
    z.Exiting = false;
    z.EndAction(z.Hiding);
}

void Hide(ZelvireScript& z) {
    // Hiding stays set while she steps out, so Exiting chooses between the two halves of the
    // action.
    if (z.Exiting) return StepOutOfHiding(z);
    z.SettleAt(*z.HidingSpot);
    z.CharacterAnimation->CrossFade(z.HideAnim);
    if (!Input::Pressed(Button::B)) return;
    z.PromptBar->Close();
    z.Exiting = true;
}

void Trip(ZelvireScript& z) {
    constexpr float kLanding = 0.33333334f, kSlideEnd = 0.5f, kSlideSpeed = 2;
    ClipState& fall = z.CharacterAnimation->State("f02_bucketTrip_00");
    if (fall.Time < kSlideEnd) {
        z.MyController->Move(z.GetNode().Forward() * (kSlideSpeed * Time::Delta()));
        // A speed of exactly 1 means the thud has not sounded yet. The tiny increase below makes
        // this test fail from the next frame on, so it sounds once.
        if (fall.Time > kLanding && fall.Speed == 1) {
            // Too little to see; it marks the fall as heard.
            fall.Speed += 0.000001f;
            AudioClipPlayer::Play(z.Thud, z.Position(), 5, 10);
        }
    } else if (Input::Pressed(Button::A)) {
        // Once the slide is over, each press speeds up her rising by a tenth: three presses give
        // about 1.3.
        fall.Speed += 0.1f;
    }
    if (!fall.Finished()) return;
    // The next trip needs a speed of exactly 1 again, both for its normal pace and for its thud.
    fall.Speed = 1;
    z.EndAction(z.Tripping);
}

}  // namespace

// Every action whose flag is set runs, in this order, whatever the others do.
void ZelvireScript::UpdateBusyActions() {
    StopArmedAnim();
    // The flags are read one by one, so a flag that an earlier action sets or clears already
    // counts for the later ones in the same frame.
    if (Dumping) busy::FeedIncinerator(*this);
    if (Chipping) busy::FeedChipper(*this);
    if (TranquilHiding) busy::FillCase(*this);
    if (Dipping) busy::Dip(*this);
    if (Pouring) busy::Pour(*this);
    if (Laughing) UpdateLaugh();
    if (TimeSkipping) SkipTime(*this);
    if (DumpsterGrabbing) busy::MoveDumpster(*this);
    if (ChangingClothes) ChangeClothes(*this);
    if (Bathing) Bathe(*this);
    if (Degloving) TakeGlovesOff(*this);
    if (Struggling) busy::Struggle(*this);
    if (ClubActivity) PractiseKicks(*this);
    if (Punching) powers::Punch(*this);
    if (PK) powers::HoldPK(*this);
    if (SummonBones) powers::SummonBones(*this);
    if (Blasting) powers::Blast(*this);
    if (Lifting) busy::Lift(*this);
    if (Dropping) busy::DropFromRoof(*this);
    if (Dismembering) busy::Dismember(*this);
    if (Shoved) busy::Stagger(*this);
    if (Attacked) busy::LieStruckDown(*this);
    if (Hiding) Hide(*this);
    if (Tripping) Trip(*this);
    if (BucketDropping) busy::DropBucket(*this);
    if (Flicking) busy::FlickMatch(*this);
    if (Rummaging) busy::Rummage(*this);
    // Digging and burying share one update, called once even if both flags are set.
    if (Digging || Burying) UpdateDigging(*this);
    // Being caught is what hands her over to this action; pickpocketing alone does nothing here.
    if (Pickpocketing && Caught) busy::SquirmWhenCaught(*this);
}

}  // namespace zv
