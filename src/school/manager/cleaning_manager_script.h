#pragma once

#include "engine/core/array.h"
#include "engine/scene/component.h"

namespace zv {

inline constexpr int kWindowRole = 1, kDeskRole = 2, kFloorRole = 3, kToiletRole = 4, kRooftopRole = 5;

/// Shares out the cleaning duty.
class CleaningManagerScript : public Component {
public:
    /// Routes, from 1; `Toilets` from 0.
    Array<Ref<Node>> Windows, Desks, Floors, Toilets, Rooftops;

    /// The last answer.
    Ref<Node> Spot;
    int Role = 0;

    /// Sets `Role` and `Spot`. A student with no duty of its own helps whoever asked before.
    void GetRole(int student_id);
};

}  // namespace zv
