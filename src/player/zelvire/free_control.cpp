// What the buttons do while she is free to move.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "player/input/input_device_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

/// A button held longer than this is no tap.
constexpr float kHoldSeconds = 0.5f;
constexpr float kPushed = 0.5f;
constexpr int kVisionBlockingAccessories[] = {9, 16};

bool OnPad(const ZelvireScript& z) {
    return z.InputDevice->Type == InputDeviceType::Gamepad;
}

// While one of these accessories is worn, the vision button is not read at all, so a tap cannot
// start a laugh either.
bool IsVisionBlocked(const ZelvireScript& z) {
    return std::ranges::any_of(kVisionBlockingAccessories, [&](int id) {
        return z.Accessories.HasIndex(id) && z.Accessories[id] && z.Accessories[id]->IsActiveSelf();
    });
}

/// True when the button was only tapped.
bool UpdateVisionButton(ZelvireScript& z) {
    if (Input::Held(Button::RB)) {
        // Both arms must have the same type, hence the cast to void.
        if (TimerPassed(z.ZelvireTimer, kHoldSeconds)) z.Sans ? powers::StartBones(z) : void(z.ZelvireVision = true);
    } else if (z.ZelvireVision) {
        z.EndVision();
    }
    // The exchange clears the timer on any release, so holds do not add up. Released after 0.2
    // seconds it is a tap; after 0.8 it is not.
    return Input::Released(Button::RB) && std::exchange(z.ZelvireTimer, 0) < kHoldSeconds;
}

void TakeStance(ZelvireScript& z, StanceType stance) {
    z.Stance.SetCurrent(stance);
    stance == StanceType::Crouching ? z.Crouch() : z.Uncrouch();
    z.CrawlTimer = 0;
    // Only going lower needs her hands.
    if (stance < z.Stance.Previous()) return;
    z.EndVision();
    z.EmptyHands();
}

// From standing, a press crouches at once, and CrouchButtonDown keeps its release from standing
// her up again; held for half a second, it goes on to a crawl. From a crawl, a press rises to a
// crouch, and CameFromCrouch stops the same hold from sinking back. From a crouch, a tap stands
// and a hold crawls.
void UpdateStanceButton(ZelvireScript& z) {
    const StanceType stance = z.Stance.Current();
    if (stance != StanceType::Crouching) {
        if (Input::Pressed(Button::RS)) {
            (stance == StanceType::Standing ? z.CrouchButtonDown : z.CameFromCrouch) = true;
            TakeStance(z, StanceType::Crouching);
        }
    } else if (Input::Held(Button::RS) && !z.CameFromCrouch && TimerPassed(z.CrawlTimer, kHoldSeconds)) {
        TakeStance(z, StanceType::Crawling);
    } else if (Input::Released(Button::RS) && !z.CrouchButtonDown && !z.CameFromCrouch) {
        TakeStance(z, StanceType::Standing);
    }
    // Cleared last, since the branches above need the flags on the very frame of the release.
    if (Input::Released(Button::RS)) {
        z.CrouchButtonDown = z.CameFromCrouch = false;
        z.CrawlTimer = 0;
    }
}

void UpdateGloveButton(ZelvireScript& z) {
    if (OnPad(z) ? Input::Value(Axis::DpadY) >= -kPushed : !Input::Held(Key::Digit1)) {
        // Letting go starts the count again, so the hold must be unbroken: half a second on the
        // pad, a tenth on the keyboard.
        z.GloveTimer = 0;
    } else if (TimerPassed(z.GloveTimer, OnPad(z) ? kHoldSeconds : 0.1f)) {
        z.CharacterAnimation->CrossFade("f02_removeGloves_00");
        z.Degloving = true;
        z.CanMove = false;
    }
}

void UpdateDropButton(ZelvireScript& z, int pocket, int other_pocket, float dpad_side, Key key) {
    // The side is -1 or 1, so one test serves both directions: a D-pad at -1 times -1 gives 1,
    // which is past 0.5.
    const bool held = OnPad(z) ? Input::Value(Axis::DpadX) * dpad_side > kPushed : Input::Held(key);
    // The other pocket's timer must be at 0, so two drops cannot run at once.
    if (held && z.Weapon[pocket] && z.DropTimer[other_pocket] == 0) {
        z.DropWeapon(pocket);
    } else {
        z.DropTimer[pocket] = 0;
    }
}

void SendTrail(ZelvireScript& z) {
    // The former trail goes first, so that only one is kept at a time.
    if (z.NewTrail) z.NewTrail->Destroy();
    z.NewTrail = Instantiate(*z.Trail, z.GetNode().TransformPoint({0, 0.1f, 0.5f}));
    z.NewTrail->Get<Mover>()->Target = z.Homeroom;
}

void UpdateWeaponClips(ZelvireScript& z) {
    if (!z.Armed()) return z.StopArmedAnim();
    for (int i = 0; i < z.ArmedAnims.Size(); ++i) {
        // The equipped weapon's clip rises to full weight as the others sink, which blends one
        // carrying pose into the next.
        Ease(z.CharacterAnimation->State(z.ArmedAnims[i]).Weight, i == z.EquippedWeapon()->AnimID ? 1 : 0);
    }
}

}  // namespace

void ZelvireScript::UpdateFreeControl() {
    UpdateMovement();
    if (!NearRavoza) {
        UpdatePhoneButton();
        // The tests short-circuit, so while she aims the button's timer neither runs nor clears.
        const bool tapped = !Aiming && !IsVisionBlocked(*this) && UpdateVisionButton(*this);
        if (tapped && Stance.Current() == StanceType::Standing && !Dragging && !Carrying && !Laughing) {
            if (!powers::Tap(*this)) StartLaughing();
        }
        if (!Input::Held(Button::LB)) UpdateStanceButton(*this);
    }
    if (Aiming) UpdateAiming();
    if (Gloved) UpdateGloveButton(*this);
    UpdateDropButton(*this, 1, 2, -1, Key::Digit2);
    UpdateDropButton(*this, 2, 1, 1, Key::Digit3);
    // While her hidden card is open, T (bound to LS as well) is the giant hunter's look, not the guide.
    const bool card_open = EasterEggMenu && EasterEggMenu->IsActive();
    if ((Input::Pressed(Button::LS) || Input::Pressed(Key::T)) && !card_open) SendTrail(*this);
    UpdateWeaponClips(*this);
    Approach(TheftTimer, 0);
}

// Drops the flag and the obscurance at once. The tint, the vignette and the time scale return over
// later frames in UpdateVisionEffect().
void ZelvireScript::EndVision() {
    Obscurance->SetEnabled(false);
    ZelvireVision = false;
}

}  // namespace zv
