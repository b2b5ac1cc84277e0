#include "player/prompts/prompt_script.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_parent_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/layers.h"

namespace zv {
namespace {

/// The layers that can stand between her and a prompt.
constexpr LayerMask kBloodMask = ~MaskOf(1, kStudentLayer, kProtagonistLayer, kBloodLayer, kPhotographLayer, 21);
constexpr std::string_view kRoomForGlyph = "     ";
constexpr float kDrainPerSecond = 2;
/// Buttons this near to a surface count as lying on it.
constexpr float kSurfaceDepth = 0.12f;
/// How far outside the picture the buttons may be, since their object has a size.
constexpr float kViewMargin = 0.5f;

int HeldButton() {
    constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};
    for (int button = 0; button < kPromptButtons; ++button) {
        if (Input::Held(kButtons[button])) return button + 1;
    }
    return 0;
}

float OffCentre(const PromptScript& prompt) {
    return std::abs(prompt.RelativePosition - Screen::Size().x / 2);
}

}  // namespace

void PromptScript::OnCreate() {
    for (int button = 0; button < kPromptButtons; ++button) {
        if (ButtonActive[button] && labels_[button].empty()) labels_[button].assign(kRoomForGlyph).append(Text[button]);
    }
    PromptParent = PromptParentScript::Of(GetScene());
    if (PromptParent) Zelvire = PromptParent->Zelvire;
}

void PromptScript::OnDisable() {
    Release();
}

void PromptScript::Start() {
    if (DisableAtStart) Withdraw();
}

bool PromptScript::OffersAny() const {
    return Offers(kPromptA) || Offers(kPromptB) || Offers(kPromptX) || Offers(kPromptY);
}

bool PromptScript::IsAddressed() const {
    return !Hidden && Zelvire && Zelvire->NearestPrompt == this;
}

Vec3 PromptScript::ButtonPoint(int button) const {
    const Vec3 offset(OffsetX[button], OffsetY[button], OffsetZ[button]);
    return GetNode().Position() + (Local ? GetNode().TransformDirection(offset) : offset);
}

Vec3 PromptScript::ButtonsPoint() const {
    int button = kPromptA;
    while (button < kPromptY && !Offers(button)) ++button;
    return ButtonPoint(button);
}

float PromptScript::LastButtonX() const {
    int button = kPromptY;
    while (button > kPromptA && !ButtonActive[button]) --button;
    return Zelvire->MainCamera->WorldToScreen(ButtonPoint(button)).x;
}

void PromptScript::Hide() {
    if (std::exchange(Hidden, true) || !Zelvire) return;
    const bool addressed = Zelvire->NearestPrompt == this;
    Release();
    // Only the buttons on show had circles that could have been held.
    if (!addressed) return;
    for (int button = 0; button < kPromptButtons; ++button) {
        if (ButtonActive[button]) Refill(button);
    }
}

void PromptScript::Withdraw() {
    Hide();
    SetEnabled(false);
}

void PromptScript::Release() {
    if (Zelvire && Zelvire->NearestPrompt == this) Zelvire->NearestPrompt = nullptr;
}

void PromptScript::HideBecause(std::string_view reason) {
    if (Debugging) LogInfo("{}", reason);
    Hide();
}

// Hundreds run this in every step, so the cheapest reasons to hide come first.
void PromptScript::Step() {
    PromptParentScript* parent = PromptParent.Get();
    if (!parent) return;
    if (!parent->Allows(OwnerType)) {
        DistanceSqr = kUnlimited;
        return HideBecause("2.");
    }
    DistanceSqr = SquaredLength(GetNode().Position() - parent->HerPosition());
    if (DistanceSqr >= MaximumDistanceSqr()) return HideBecause("3.");

    const Vec3 buttons = ButtonsPoint();
    InView = Carried || parent->ViewVolume().Intersects({buttons - Vec3(kViewMargin), buttons + Vec3(kViewMargin)});
    if (!InView) return HideBecause("4.");
    if (!Carried) Look(buttons);
    if (!Carried && !InSight) return HideBecause("1.");

    Hidden = false;
    RelativePosition = LastButtonX();
    parent->NoteShown(*this);
    // One with nothing to offer, as a student walking past may be, must not take the buttons from one that has.
    const bool in_reach = DistanceSqr < MinimumDistanceSqr();
    if (in_reach && OffersAny() && TakeAddress()) return DrainHeldButton();
    Release();
    // One passed over for a moment, as a swinging body's is, keeps what was held of its circles.
    if (!in_reach) fill_.fill(1);
}

void PromptScript::Look(const Vec3& buttons) {
    const bool must_hit = MyCollider && (kBloodMask & MaskOf(MyCollider->GetNode().Layer()));
    const Vec3 target = RaycastTarget ? RaycastTarget->Position()
                        : must_hit    ? MyCollider->WorldShape().Center
                                      : buttons;
    const Vec3 eyes = Zelvire->Eyes->Position() - kUp * Height;
    const auto hit = Physics::Of(*this).Linecast(eyes, target, kBloodMask, must_hit ? nullptr : &GetNode());
    if (hit && Debugging) LogInfo("We hit a collider named {}", hit->HitNode->Name());

    if (!must_hit) {
        InSight = !hit || Distance(hit->Point, target) < kSurfaceDepth || hit->HitCollider->Contains(target);
    } else if (hit) {
        InSight = MyCollider == hit->HitCollider;
    }
}

bool PromptScript::TakeAddress() {
    Ref<PromptScript>& nearest = Zelvire->NearestPrompt;
    if (!nearest || OffCentre(*this) < OffCentre(*nearest)) nearest = this;
    return nearest == this;
}

void PromptScript::DrainHeldButton() {
    ButtonHeld = HeldButton();
    const int held = ButtonHeld - 1;
    for (int button = 0; button < kPromptButtons; ++button) {
        if (button != held || !Offers(button)) Refill(button);
    }
    if (ButtonHeld == 0 || !Offers(held) || !AcceptingInput[held] || Zelvire->Attacking) return;
    SetFill(held, Attack ? 0 : fill_[held] - kDrainPerSecond * Time::Delta());
}

}  // namespace zv
