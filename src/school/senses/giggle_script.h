#pragma once

#include "school/senses/hearing_disc.h"

namespace zv {

/// Her giggle, which sends the first student it reaches to look. Copy the template a metre above her feet.
class GiggleScript : public HearingDisc {
public:
    WIRED(Node, EmptyGameObject);
    /// The marker that the student walks to.
    Ref<Node> Giggle;
    Ref<StudentScript> Student;
    /// Somebody has been sent.
    bool Distracted = false;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
