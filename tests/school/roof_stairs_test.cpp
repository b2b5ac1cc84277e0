#include "engine/navigation/mover.h"
#include "support/school_test.h"

namespace zv {
namespace {

class RoofStairsTest : public SchoolTest {};

// From this spot the way down runs exactly along the edge between the top of the north-east flight and the landing
// beside it, so the walker slips onto the landing, which is off its path.
TEST_F(RoofStairsTest, AWalkerWhoSlipsOffItsPathOnTheTopStairJoinsItAgainAndGoesDown) {
    EnterSchool();
    Mover& mover = GetScene().NewNode("Walker", {11.59f, 12, 16.11f}).Add<Mover>();
    Node& locker = GetScene().NewNode("Locker", {-5.56f, 0, -25.24f});
    mover.Target = locker;
    mover.Radius = 0;
    float lowest = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(RunUntil(
        [&] {
            lowest = std::min(lowest, mover.GetNode().Position().y);
            return mover.GetNode().Position() == locker.Position();
        },
        150));
    EXPECT_EQ(lowest, 0) << "it never got off the roof";
}

}  // namespace
}  // namespace zv
