/*
 * Puts people and trigger volumes in and out of each other and checks which enter, stay and exit
 * calls are sent, and in what order. All logs in a test write to the fixture's one list, so the
 * order between nodes can be seen as well. Calls runs a few frames and empties that list, so each
 * expectation covers only the change made just before it.
 */
#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerLog : public Behaviour {
public:
    explicit TriggerLog(std::vector<std::string>* lines) : lines_(lines) {}

    int Stays = 0;
    bool SwitchOffOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        lines_->push_back(GetNode().Name() + "+" + other.GetNode().Name());
        // Switches the node off from within the call, after the line is written, so this enter is
        // still logged.
        if (SwitchOffOnEnter) GetNode().SetActive(false);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { lines_->push_back(GetNode().Name() + "-" + other.GetNode().Name()); }

private:
    // Not owned; it points at the fixture's list.
    std::vector<std::string>* lines_;
};

class TriggersTest : public EngineTest {
protected:
    Node& Person(std::string_view name, Vec3 position) {
        Node& node = GetScene().NewNode(name, position).SetLayer(9);
        node.Add<CharacterController>();
        return node;
    }

    TriggerLog& Disc(Vec3 position) {
        Node& node = GetScene().NewNode("Disc", position);
        node.Add<CylinderCollider>(2.0f, 3.0f).AsZone();
        return node.Add<TriggerLog>(&lines_);
    }

    std::vector<std::string> Calls() {
        RunFrames(3);
        return std::exchange(lines_, {});
    }

    std::vector<std::string> lines_;
};

TEST_F(TriggersTest, TellsBothNodesOfEnteringStayingAndLeaving) {
    yard::Ground(GetScene());
    TriggerLog& disc = Disc(kZero);
    // A disabled behaviour still gets its trigger calls, as the lines and the stays below show.
    disc.SetEnabled(false);
    // She stands 2.4 from the axis, while the disc's radius of 2 and her own 0.2 reach only 2.2. A
    // test of boxes alone would report her.
    Node& girl = Person("Girl", {1.7f, 0, 1.7f});
    girl.Add<TriggerLog>(&lines_);
    EXPECT_THAT(Calls(), IsEmpty()) << "neither the floor nor someone in the corner of the disc's box";

    girl.SetPosition({2.15f, 0, 0});
    EXPECT_THAT(Calls(), ElementsAre("Disc+Girl", "Girl+Disc"));
    disc.Stays = 0;
    RunSeconds(1);
    // Stays come once in each physics step, 50 to a second, and not once a frame.
    EXPECT_EQ(disc.Stays, 50);
    girl.SetX(2.25f);
    EXPECT_THAT(Calls(), ElementsAre("Disc-Girl", "Girl-Disc"));
    // The radius doubles to 4, so she is inside without having moved.
    disc.GetNode().SetLocalScale({2, 1, 2});
    EXPECT_THAT(Calls(), ElementsAre("Disc+Girl", "Girl+Disc"));
    girl.SetX(90);
    EXPECT_THAT(Calls(), ElementsAre("Disc-Girl", "Girl-Disc"));
}

TEST_F(TriggersTest, EnablingSendsEnterAndDisablingSendsNoExit) {
    Node& boy = Person("Boy", kZero);
    // The boy and the pool overlap, but neither has a log, so nothing is written until the disc
    // comes.
    GetScene().NewNode("Pool").Add<BoxCollider>().AsTrigger();
    EXPECT_THAT(Calls(), IsEmpty());
    Node& disc = Disc(kZero).GetNode();
    EXPECT_THAT(Calls(), ElementsAre("Disc+Boy", "Disc+Pool"));

    disc.SetActive(false);
    EXPECT_THAT(Calls(), IsEmpty());
    disc.SetActive(true);
    // Switching off forgets who was inside without telling anyone, so switching on sends every
    // enter again.
    EXPECT_THAT(Calls(), ElementsAre("Disc+Boy", "Disc+Pool"));
    boy.Destroy();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(TriggersTest, OneThatSwitchesItselfOffHearsNoMore) {
    Person("First", {1, 0, 0});
    Person("Second", kZero);
    Disc(kZero).SwitchOffOnEnter = true;
    // Both are inside from the start, but the disc is off once it has heard of the first, and the
    // second must not reach it.
    EXPECT_THAT(Calls(), ElementsAre("Disc+First"));
}

TEST_F(TriggersTest, IgnoredLayersAndPairsAreNotReported) {
    Person("ByLayer", kZero).SetLayer(13);
    Collider& by_pair = *Person("ByPair", kZero).Get<Collider>();
    Collider& disc = *Disc(kZero).GetNode().Get<Collider>();
    Physics::Of(GetScene()).IgnoreLayerCollision(13, 0);
    disc.IgnoreCollision(by_pair);
    EXPECT_THAT(Calls(), IsEmpty());

    // Undone with the layers, and then the colliders, named the other way round: both kinds of
    // ignoring hold for a pair whatever its order.
    Physics::Of(GetScene()).IgnoreLayerCollision(0, 13, false);
    by_pair.IgnoreCollision(disc, false);
    EXPECT_THAT(Calls(), ElementsAre("Disc+ByLayer", "Disc+ByPair"));
}

}  // namespace
}  // namespace zv
