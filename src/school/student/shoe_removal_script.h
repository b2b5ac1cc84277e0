#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// A student's change of shoes at the locker. It is enabled only while one goes on.
class ShoeRemovalScript : public Behaviour {
public:
    /// Left and right.
    using Pair = std::array<Ref<Node>, 2>;

    WIRED(StudentScript, Student);
    /// The template of the indoor pair: a holder with the left and the right shoe.
    WIRED(Node, NewPairOfShoes);
    /// The outdoor shoes hang on the feet, hidden; a texture shows whichever pair is being worn.
    Pair CasualShoes, Feet;
    /// Empty until it has been set up.
    Ref<Node> Locker;
    /// The locker's row, from 1 at the bottom.
    int Height = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void LeavingSchool();
    /// Finishes the change at once, setting up first if need be.
    void PutOnShoes();
    int GetHeight(int student_id) const;

private:
    enum class Stage {
        TakeOut,
        PutDown,
        Slide,
        DropRight,
        DropLeft,
        PutOnLeft,
        PutOnRight,
        PickUp,
        PutAway,
        Finish,
        Done
    };

    void Begin(const Pair& current, const Pair& next, std::string_view clip_ending);
    void Perform(Stage stage);
    bool SlideHolder();
    void Drop(int side);
    void PutOn(int side);
    void Finish();

    Pair school_shoes_, current_shoes_, new_shoes_;
    Ref<Node> holder_;
    std::array<Vec3, 2> positions_on_feet_;
    std::string removal_clip_;
    Stage stage_ = Stage::TakeOut;
    bool leaving_ = false;
};

}  // namespace zv
