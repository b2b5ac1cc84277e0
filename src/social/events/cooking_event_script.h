#pragma once

#include "social/events/cooking_steps.h"
#include "social/events/event_script.h"
#include "social/fwd.h"

namespace zv {

/// Every morning a student cooks octopus sausages at the cooking club's counter, and finds the rival's phone there
/// if it has been put back.
class CookingEventScript : public StudentEventScript {
public:
    WIRED(RefrigeratorScript, Snacks);
    WIRED(SchemesScript, Schemes);
    WIRED(Node, Refrigerator);
    WIRED(Node, RivalPhone);
    WIRED(Node, Octodog);
    WIRED(Node, Sausage);
    WIRED(Node, CookingClub);
    WIRED(Node, JarLid);
    WIRED(WeaponScript, Knife);
    WIRED(Node, Plate);
    WIRED(Node, Jar);
    Array<Ref<Node>> Octodogs;
    /// 0 the counter, 1 the table where the plate goes.
    Array<Ref<Node>> EventLocations;
    int Loop = 0;
    float Rotation = 0;

    void Start() override;
    void Update() override;
    void EndEvent() override;

private:
    void TakeStudent();
    bool Interrupted() const;
    void LearnTopic();
    void RunPhase();
    void FindPhone();
    void ReportPhone();
    void CarryPlate();
    void ServePlate();
    /// The student and her hands, as the shared steps want them.
    Cook Cooking() const;
    CookingSet Set();
};

}  // namespace zv
