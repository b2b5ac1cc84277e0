#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

enum class PromptOwnerType { Unknown, Door, Person };

// A prompt's buttons.
inline constexpr int kPromptA = 0, kPromptB = 1, kPromptX = 2, kPromptY = 3;

/// Offers up to four buttons over its object. It performs nothing itself: its owner asks `Fired`.
class PromptScript : public Behaviour {
public:
    template <class T>
    using PerButton = std::array<T, 4>;

    // Set where the prompt is built.
    PerButton<bool> ButtonActive{};
    PerButton<std::string> Text;
    PerButton<float> OffsetX{}, OffsetY{}, OffsetZ{};
    /// The collider that her line of sight must hit.
    Ref<Collider> MyCollider;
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
    PerButton<Ref<Sprite>> Button, Circle;
    PerButton<Ref<zv::Label>> Label;
    float DistanceSqr = std::numeric_limits<float>::infinity();
    float RelativePosition = 0;
    /// 0 for none, else the button + 1.
    int ButtonHeld = 0;
    bool InSight = false, InView = false, Hidden = false;

    /// Whether the button has been held until its circle emptied; the circle is then refilled.
    bool Fired(int button = kPromptA);
    /// The same, leaving the circle empty.
    bool IsEmptied(int button = kPromptA) const;
    void Refill(int button = kPromptA);
    /// The whole text, with its five leading blanks.
    void SetLabel(int button, std::string_view text);
    std::string_view LabelText(int button) const;
    /// Takes its widgets off the screen, until the next step.
    void Hide();
    /// Hides it and switches it off; `SetEnabled(true)` offers it again.
    void Withdraw();
};

}  // namespace zv
