// The powers of the hidden looks, on her side: the vision button's taps and holds, and what she plays meanwhile.

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/powers/stand_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/audio_clip_player.h"

namespace zv::powers {
namespace {

constexpr std::string_view kBlasterClip = "f02_sansBlaster_00", kFalconClip = "f02_falconPunch_00",
                           kPunchClip = "f02_punch_21";
constexpr int kBlasters = 5;
constexpr float kBoneEvery = 0.1f, kShotEvery = 0.1f;
// These are clip times in seconds, apart from the top speed. Speed builds from 1 to 1.25 and falls
// until 1.5.
constexpr float kFalconTop = 2.5f, kFalconFrom = 1, kFalconPeak = 1.25f, kFalconTo = 1.5f;
constexpr float kPunchFrom = 0.15f, kPunchTo = 0.2f, kPunchEarly = 0.1f, kPunchFade = 0.15f;
constexpr float kBlastEarly = 0.25f;
constexpr float kSpinDegrees = 720, kTornadoNoNearer = 1, kTornadoSpread = 5;
constexpr float kWingBeat = 100, kWingReach = 15;
constexpr float kPushed = 0.5f;

// An unset node counts as hidden, so looks that lack a part need no checks of their own.
bool Shown(const Ref<Node>& node) {
    return node && node->IsActive();
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// Turns her toward the stick, as in free movement, without moving her.
void TurnWithStick(ZelvireScript& z) {
    // Reads the stick directly instead of the h and v fields, which UpdateMovement fills.
    const float v = Input::Value(Axis::Vertical), h = Input::Value(Axis::Horizontal);
    const Vec3 ahead = Normalized(Flat(z.MainCamera->GetNode().Forward()));
    const Vec3 direction = h * Vec3(ahead.z, 0, -ahead.x) + v * ahead;
    if (Normalized(direction) != kZero) z.GetNode().EaseRotation(LookRotation(direction));
}

Quat Scatter(const ZelvireScript& z, Vec3 low, Vec3 high) {
    const Vec3 angles(Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z));
    // Her rotation comes first in the product, so the random angles spread around the way she
    // faces.
    return z.GetNode().Rotation() * Euler(angles);
}

// Flame, ice and tornado share this one timer. It is set back rather than added to, so a frame of
// 0.3 seconds still gives one shot, not three.
bool Due(ZelvireScript& z) {
    z.CirnoTimer -= Time::Delta();
    if (z.CirnoTimer >= 0) return false;
    z.CirnoTimer = kShotEvery;
    return true;
}

// Picks a spot in a square 10 units wide around her, level with her position. The caller deals
// with spots that are too close.
Vec3 TornadoPlace(const ZelvireScript& z) {
    return z.Position() +
           Vec3(Random::Range(-kTornadoSpread, kTornadoSpread), 0, Random::Range(-kTornadoSpread, kTornadoSpread));
}

void SetBladesOn(ZelvireScript& z, bool on) {
    for (const Ref<Collider>& blade : {z.BladeHairCollider1, z.BladeHairCollider2}) {
        if (blade) blade->SetEnabled(on);
    }
}

// The zeroed local position and rotation put the copy exactly on the item parent, so it follows
// her hand.
Node& SpawnInHand(ZelvireScript& z, const Ref<Node>& burst) {
    Node& copy = Instantiate(*burst, z.ItemParent);
    copy.SetLocalPosition(kZero);
    copy.SetLocalRotation(kNoRotation);
    return copy;
}

void ReleasePK(ZelvireScript& z) {
    z.PromptBar->Close();
    // The body is let go before the reference is cleared; the other way round it could no longer
    // be reached.
    if (z.Ragdoll) {
        if (const Ref<RagdollScript> body = z.Ragdoll->Get<RagdollScript>()) body->StopDragging();
    }
    z.Ragdoll = nullptr;
    ShowSansEyes(z, false);
    // The last way the body was held is kept, so a new lift held the same way does not slam it.
    z.CanMove = true;
    z.PK = false;
}

/// A bone power ends: so does the lift, if one is held.
void EndSansPower(ZelvireScript& z, bool& flag) {
    ShowSansEyes(z, false);
    z.EndAction(flag);
    if (z.PK) ReleasePK(z);
}

void FireBlaster(ZelvireScript& z) {
    // Stages run 1 to 5 and wrap: 0 gives 1, 4 gives 5, and 5 gives 5 % 5 + 1 = 1. Index 0 is
    // never used here, so BlasterSet needs six entries.
    z.BlasterStage = z.BlasterStage % kBlasters + 1;
    Instantiate(*z.BlasterSet[z.BlasterStage], z.Position(), z.GetNode().Rotation());
    AudioClipPlayer::Play(z.BlasterClip, z.Position() + kUp, 1, 10);
    // Blast ends the power by clip time, so rewinding here makes it count from the latest shot.
    z.CharacterAnimation->Play(kBlasterClip).Time = 0;
    ShowSansEyes(z, true);
    z.Blasting = true;
    z.CanMove = false;
}

void ToggleLongHair(ZelvireScript& z) {
    // The state of the long hair decides everything: the eye patch goes with it, and the two other
    // pieces show when it doesn't.
    const bool long_hair = Shown(z.LongHair[0]);
    SetShown(z.LongHair[0], !long_hair);
    SetShown(z.BlackEyePatch, !long_hair);
    // A child of a hidden parent stays unseen, so the parent is switched on first.
    if (z.SlenderHair[0]->Parent()) z.SlenderHair[0]->Parent()->SetActive(true);
    SetShown(z.SlenderHair[0], long_hair);
    SetShown(z.SlenderHair[1], long_hair);
}

// Sets up what Punch then advances: the clip is rewound because its time drives the punch, and
// Punching stops Tap from starting another on top.
void StartPunch(ZelvireScript& z) {
    if (Shown(z.FalconHelmet)) {
        SpawnInHand(z, z.FalconWindUp);
        AudioClipPlayer::PlayAttached(z.FalconPunchVoice, z.MainCamera->GetNode(), 5, 10);
        z.CharacterAnimation->Play(kFalconClip).Time = 0;
        // Clears whatever speed the last punch left over, or the new one would lunge too early and
        // too far.
        z.FalconSpeed = 0;
    } else {
        AudioClipPlayer::Play(z.OnePunchVoice, z.Position() + kUp, 1, 10);
        z.CharacterAnimation->CrossFade(kPunchClip, kPunchFade).Time = 0;
    }
    z.Punching = true;
    z.CanMove = false;
}

void FalconPunch(ZelvireScript& z) {
    const ClipState& punch = z.CharacterAnimation->State(kFalconClip);
    const float t = punch.Time;
    if (t >= kFalconFrom && t <= kFalconPeak) {
        // At 2.5 per second for a quarter of a second, the speed peaks at about 0.6, well below
        // its limit.
        z.FalconSpeed = MoveTowards(z.FalconSpeed, kFalconTop, kFalconTop * Time::Delta());
    } else if (t > kFalconPeak && t <= kFalconTo) {
        z.FalconSpeed = MoveTowards(z.FalconSpeed, 0, kFalconTop * Time::Delta());
    }
    if (t >= kFalconFrom && t <= kFalconTo) {
        // The kept reference marks that the burst has been made; without it a new one would appear
        // on each frame of the window.
        if (!z.NewFalconPunch) z.NewFalconPunch = SpawnInHand(z, z.FalconPunch);
        // A distance for each frame, as the burst was timed.
        z.MyController->Move(z.GetNode().Forward() * z.FalconSpeed);
    }
    if (!punch.Finished()) return;
    // Forgetting the burst lets the next punch make its own.
    z.NewFalconPunch = nullptr;
    z.EndAction(z.Punching);
}

void PlainPunch(ZelvireScript& z) {
    const ClipState& punch = z.CharacterAnimation->State(kPunchClip);
    if (punch.Time >= kPunchFrom && punch.Time <= kPunchTo && !z.NewOnePunch) {
        z.NewOnePunch = SpawnInHand(z, z.OnePunch);
    }
    // Ends a little before the clip does, and until then the kept reference holds the burst to
    // one.
    if (punch.Time < punch.Length() - kPunchEarly) return;
    z.NewOnePunch = nullptr;
    z.EndAction(z.Punching);
}

}  // namespace

// Laughing depends on this too: while the stand is shown, StopLaughing doesn't give her movement
// back.
bool StandShown(const ZelvireScript& z) {
    return z.Stand && z.Stand->IsShown();
}

void ShowSansEyes(ZelvireScript& z, bool shown) {
    for (const Ref<Node>& eye : z.SansEyes) SetShown(eye, shown);
    if (!z.GlowEffect) return;
    shown ? z.GlowEffect->Play() : z.GlowEffect->Stop();
}

// SummonBones carries on from here and ends the power when RB is let go.
void StartBones(ZelvireScript& z) {
    ShowSansEyes(z, true);
    z.SummonBones = true;
    z.ZelvireTimer = 0;
    z.CanMove = false;
}

// The looks are tried in order: bones first, then the barcode unless the helmet is worn, then a
// punch. False means the tap did nothing; a tap during a punch still returns true.
bool Tap(ZelvireScript& z) {
    if (z.Sans) {
        FireBlaster(z);
        return true;
    }
    if (!Shown(z.FalconHelmet) && Shown(z.Barcode)) {
        if (!z.Xtan) return false;
        ToggleLongHair(z);
        return true;
    }
    if (!z.Punching) StartPunch(z);
    return true;
}

// The stand and the flame look are absent here although EggLaugh serves them, so StartLaughing
// still escalates and plays a clip for those two.
bool HasSilentLaugh(const ZelvireScript& z) {
    return Shown(z.CirnoHair) || Shown(z.TornadoHair) || Shown(z.BladeHair);
}

// The first matching look wins, so the order settles what happens when several are worn. True
// keeps UpdateLaugh from playing the ordinary laugh clip.
bool EggLaugh(ZelvireScript& z) {
    if (StandShown(z)) {
        z.LaughAnim = "f02_jojoAttack_00";
        z.LaughClip = z.ZelZel;
    } else if (z.FlameDemonic) {
        TurnWithStick(z);
        z.LaughAnim = "f02_demonAttack_00";
        // Asked once for both hands; a call inside the loop would set the timer back after the
        // first hand and leave the second without a shot.
        if (Due(z)) {
            for (const Ref<Node>& hand : {z.RightHand, z.LeftHand}) {
                Instantiate(*z.Fireball, hand->Position(), Scatter(z, {0, -22.5f, -22.5f}, {22.5f, 22.5f, 22.5f}));
            }
        }
    } else if (Shown(z.CirnoHair)) {
        TurnWithStick(z);
        z.LaughAnim = "f02_cirnoAttack_00";
        if (Due(z)) {
            Instantiate(*z.CirnoIceAttack, z.Position() + kUp * 1.4f, Scatter(z, Vec3(-5), Vec3(5)));
            z.MyAudio->PlayOneShot(z.CirnoIceClip);
        }
    } else if (Shown(z.TornadoHair)) {
        z.LaughAnim = "f02_tornadoAttack_00";
        if (Due(z)) {
            // Spots within one unit of her are drawn again. That circle is about 3 percent of the
            // square, so the loop seldom repeats.
            Node& tornado = Instantiate(*z.TornadoAttack, TornadoPlace(z), z.GetNode().Rotation());
            while (Distance(tornado.Position(), z.Position()) < kTornadoNoNearer) tornado.SetPosition(TornadoPlace(z));
        }
    } else if (Shown(z.BladeHair)) {
        z.LaughAnim = "f02_spin_00";
        // Two full turns a second, whatever the frame rate.
        z.GetNode().Rotate({0, kSpinDegrees * Time::Delta(), 0});
        SetBladesOn(z, true);
    } else {
        return false;
    }
    return true;
}

// Runs at the end of any laugh, whatever the look, since unset blades are skipped.
void StopEggLaugh(ZelvireScript& z) {
    SetBladesOn(z, false);
}

void Punch(ZelvireScript& z) {
    // Must choose by the same test as StartPunch, as each branch reads the time of its own clip.
    Shown(z.FalconHelmet) ? FalconPunch(z) : PlainPunch(z);
}

void GoToPKDir(ZelvireScript& z, PKDirType dir, std::string_view anim, const Vec3& at) {
    z.CharacterAnimation->CrossFade(anim);
    z.RagdollPK->GetNode().SetLocalPosition(at);
    // Compared before PKDir is overwritten, so holding the stick in one place sounds a single
    // slam.
    if (dir != z.PKDir) AudioClipPlayer::Play(z.Slam, z.Position() + kUp, 1, 5);
    z.PKDir = dir;
}

// Holds the body lifted by her power where the stick points; a change of place slams it there.
void HoldPK(ZelvireScript& z) {
    const float up = Input::Value(Axis::Vertical), side = Input::Value(Axis::Horizontal);
    // Up and down are tested before the sides: with up at 0.6 and side at 0.9 the body goes up.
    if (up > kPushed) {
        GoToPKDir(z, PKDirType::Up, "f02_sansUp_00", {0, 3, 2});
    } else if (up < -kPushed) {
        GoToPKDir(z, PKDirType::Down, "f02_sansDown_00", {0, 0, 2});
    } else if (side > kPushed) {
        GoToPKDir(z, PKDirType::Right, "f02_sansRight_00", {1.5f, 1.5f, 2});
    } else if (side < -kPushed) {
        GoToPKDir(z, PKDirType::Left, "f02_sansLeft_00", {-1.5f, 1.5f, 2});
    } else {
        z.CharacterAnimation->CrossFade("f02_sansHold_00");
        z.RagdollPK->GetNode().SetLocalPosition({0, 1.5f, 2});
        // Passing through the middle forgets the direction, so pushing the same way again slams
        // anew.
        z.PKDir = PKDirType::None;
    }
    if (Input::Pressed(Button::B)) ReleasePK(z);
}

void SummonBones(ZelvireScript& z) {
    z.CharacterAnimation->CrossFade("f02_sansBones_00");
    // Exactly zero marks the frame on which a bone is made. The timer returns to zero once past a
    // tenth of a second, and the next call makes another.
    if (z.BoneTimer == 0) {
        const Node& her = z.GetNode();
        const Vec3 at = z.Position() + her.Right() * Random::Range(-2.5f, 2.5f) - her.Up() * 2.0f +
                        her.Forward() * Random::Range(1.0f, 6.0f);
        Instantiate(*z.Bone, at);
    }
    z.BoneTimer += Time::Delta();
    if (z.BoneTimer > kBoneEvery) z.BoneTimer = 0;
    if (!Input::Held(Button::RB)) EndSansPower(z, z.SummonBones);
}

void Blast(ZelvireScript& z) {
    const ClipState& blast = z.CharacterAnimation->State(kBlasterClip);
    if (blast.Time >= blast.Length() - kBlastEarly) EndSansPower(z, z.Blasting);
}

void FlapWings(ZelvireScript& z) {
    if (!Shown(z.CirnoWings)) return;
    // Running beats at 5, standing still at 1, other movement at 3. At 3 the wings turn 300
    // degrees a second and cross their 30 degree range in a tenth of a second.
    z.FlapSpeed = Input::Held(Button::LB) ? 5 : z.FlapSpeed == 0 ? 1 : 3;
    z.CirnoRotation += (z.FlapOut ? -1 : 1) * kWingBeat * z.FlapSpeed * Time::Delta();
    for (int wing = 0; wing < z.CirnoWing.Size(); ++wing) {
        Vec3 euler = z.CirnoWing[wing]->LocalEulerAngles();
        // The first wing gets the angle and the other its negative, so they beat as mirror images.
        euler.y = wing == 0 ? z.CirnoRotation : -z.CirnoRotation;
        z.CirnoWing[wing]->SetLocalEulerAngles(euler);
    }
    // The direction flips only after the limit is crossed, so the angle may overshoot 15 a little
    // before turning back.
    if (z.CirnoRotation < -kWingReach) z.FlapOut = false;
    if (z.CirnoRotation > kWingReach) z.FlapOut = true;
}

}  // namespace zv::powers
