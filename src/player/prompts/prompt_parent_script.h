#pragma once

#include <vector>

#include "engine/core/array.h"
#include "engine/core/time.h"
#include "engine/render/view.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/prompts/prompt_script.h"

namespace zv {

/// Draws the prompts: the buttons of the one she addresses, and a marker over the others. Scale its node to zero to
/// hide them all. It also works out, once a step, what every prompt needs to know about her.
class PromptParentScript : public Behaviour {
public:
    /// After the cameras have moved; its steps are taken by whichever prompt asks first.
    static constexpr int kOrder = 2000;

    /// The widgets of one button.
    struct Row {
        Ref<Node> Root;
        Ref<Sprite> Circle, Plate;
        Ref<zv::Label> Label;
    };

    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, Buttons);
    WIRED(Node, Speaker);
    /// The first marker; more are copied from it as they are needed.
    WIRED(Node, SquareObject);
    PromptScript::PerButton<Row> Rows;

    /// The scene's own, if it has one.
    static Ref<PromptParentScript> Of(Scene& scene);
    /// Makes it the one that `Of` gives.
    void Install();

    /// Whether she can use a prompt of that kind in this step.
    bool Allows(PromptOwnerType owner) {
        if (step_ != Time::StepCount()) BeginStep();
        return free_ && (!crouching_ || PromptScript::AllowedWhenCrouching(owner));
    }
    const Vec3& HerPosition() const { return her_position_; }
    const Frustum& ViewVolume() const { return view_volume_; }
    void NoteShown(PromptScript& prompt) { shown_.emplace_back(prompt); }

    /// The person or thing a prompt belongs to: its outermost ancestor that has a prompt of its own, or its own node.
    /// Each shows one marker however many prompts it carries.
    static const Node& BearerOf(const PromptScript& prompt);

    void LateUpdate() override;

private:
    struct Marker {
        const Node* Bearer;
        const PromptScript* Prompt;
    };

    void BeginStep();
    Vec2 OnCanvas(const Vec3& world) const;
    Vec2 CanvasPoint(const PromptScript& prompt) const;
    /// Its point lies beyond her and within her figure on the screen.
    bool BehindHer(const PromptScript& prompt) const;
    void DrawButtons(const PromptScript& prompt);
    void DrawSquare(int index, const PromptScript& prompt);

    std::vector<Ref<PromptScript>> shown_;
    /// Refilled in each update.
    std::vector<Marker> markers_;
    Array<Ref<Node>> squares_;
    Ref<PromptScript> drawn_;
    Frustum view_volume_;
    Vec3 her_position_{0};
    int64_t step_ = -1;
    bool free_ = false;
    bool crouching_ = false;
};

}  // namespace zv
