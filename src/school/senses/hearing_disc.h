#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// A sound, as a flat zone that lasts just long enough to touch the students on its floor.
class HearingDisc : public Behaviour {
public:
    /// Frames lived.
    int Frame = 0;

    void OnCreate() override;
    void Update() override;

    /// Makes it that wide, and up to twice as wide in a gloomy school.
    void Spread(float scale);

protected:
    /// The student whose own collider that is, or null.
    static StudentScript* Hearer(const Collider& collider);
    /// Whether the student would leave what it is doing to look into a noise.
    static bool IsFreeToLook(const StudentScript& student);

private:
    int64_t created_step_ = 0;
};

}  // namespace zv
