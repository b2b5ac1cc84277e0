#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

enum class PromptOwnerType { Unknown, Door, Person };

// A prompt's buttons.
inline constexpr int kPromptA = 0, kPromptB = 1, kPromptX = 2, kPromptY = 3;
inline constexpr int kPromptButtons = 4;

/// Offers up to four buttons over its object. It performs nothing itself: its owner asks `Fired`.
/// It has no widgets of its own; the `PromptParentScript` draws the few prompts that show.
class PromptScript : public Behaviour {
public:
    template <class T>
    using PerButton = std::array<T, kPromptButtons>;

    // Set where the prompt is built.
    PerButton<bool> ButtonActive{};
    PerButton<std::string> Text;
    PerButton<float> OffsetX{}, OffsetY{}, OffsetZ{};
    /// The collider that her line of sight must hit. Without one, a clear line to the buttons is enough.
    Ref<Collider> MyCollider;
    /// Where that line ends, if not in the middle of the collider or at the buttons.
    Ref<Node> RaycastTarget;
    float MinimumDistance = 0, MaximumDistance = 5;
    /// How far below her eyes the line of sight starts.
    float Height = 0;
    bool Local = true, Suspicious = false, Noisy = false, DisableAtStart = false, Debugging = false;

    // Written by the owner.
    PerButton<bool> HideButton{};
    PerButton<bool> AcceptingInput{true, true, true, true};
    PromptOwnerType OwnerType{};
    /// A held button fires at once.
    bool Attack = false;
    /// It is in her hands, so it needs no line of sight.
    bool Carried = false;

    Ref<ZelvireScript> Zelvire;
    Ref<PromptParentScript> PromptParent;
    /// To her feet; endless while she can use no prompt.
    float DistanceSqr = std::numeric_limits<float>::infinity();
    /// The screen x of its last button, by which the one nearest the middle is chosen.
    float RelativePosition = 0;
    /// 0 for none, else the button + 1.
    int ButtonHeld = 0;
    bool InSight = false, InView = false, Hidden = true;

    /// Whether the button has been held until its circle emptied; the circle is then refilled.
    bool Fired(int button = kPromptA) {
        if (!IsEmptied(button)) return false;
        Refill(button);
        return true;
    }
    /// The same, leaving the circle empty.
    bool IsEmptied(int button = kPromptA) const { return fill_.at(button) == 0; }
    void Refill(int button = kPromptA) { SetFill(button, 1); }
    /// What is left of the hold circle. Setting 0 fires the button.
    float Fill(int button) const { return fill_.at(button); }
    void SetFill(int button, float fill) { fill_.at(button) = Clamp01(fill); }
    /// The whole text, with its five leading blanks.
    void SetLabel(int button, std::string_view text) { labels_.at(button) = text; }
    std::string_view LabelText(int button) const { return labels_.at(button); }
    /// The button exists and is not hidden.
    bool Offers(int button) const { return ButtonActive.at(button) && !HideButton.at(button); }
    bool OffersAny() const;
    /// It is the one prompt that shows its buttons.
    bool IsAddressed() const;
    /// Where its buttons float: the place of the first one offered, with the others stacked below on the screen.
    Vec3 ButtonsPoint() const;
    /// Takes it off the screen, until the next step.
    void Hide();
    /// Hides it and switches it off; `SetEnabled(true)` offers it again.
    void Withdraw();

    float MinimumDistanceSqr() const { return MinimumDistance * MinimumDistance; }
    float MaximumDistanceSqr() const { return MaximumDistance * MaximumDistance; }
    static bool AllowedWhenCrouching(PromptOwnerType owner) { return owner == PromptOwnerType::Door; }

    void OnCreate() override;
    void OnDisable() override;
    void Start() override;
    void Step() override;

private:
    Vec3 ButtonPoint(int button) const;
    float LastButtonX() const;
    void HideBecause(std::string_view reason);
    void Look(const Vec3& buttons);
    void Release();
    bool TakeAddress();
    void DrainHeldButton();

    PerButton<float> fill_{1, 1, 1, 1};
    PerButton<std::string> labels_;
};

}  // namespace zv
