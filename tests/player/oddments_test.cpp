/*
 * Turns each compass direction three ways and checks the results against a small table, then runs
 * a bag screen through opening and shutting. The second test builds by hand the nodes that the
 * script refers to, lets frames pass and reads scales, position and clip time back. Its shutting
 * half starts from the open state that the first half reached.
 */
#include "engine/animation/animation.h"
#include "player/oddments/cardinal_direction.h"
#include "player/oddments/inventory_test_script.h"
#include "support/engine_test.h"

namespace zv {
namespace {

TEST(CardinalDirectionTest, TurnsAboutTheCompass) {
    using enum Direction;
    const struct {
        Direction From, Reversed, Left, Right;
    } rows[] = {
        {North, South, West, East},
        {East, West, North, South},
        {South, North, East, West},
        {West, East, South, North},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CardinalDirection::Reversed(row.From), row.Reversed);
        EXPECT_EQ(CardinalDirection::LeftPerp(row.From), row.Left);
        EXPECT_EQ(CardinalDirection::RightPerp(row.From), row.Right);
    }
}

using InventoryTest = EngineTest;

TEST_F(InventoryTest, TheBagOpensAndShutsWithItsGridsAndClipsHeldInRange) {
    Node& rig = GetScene().NewNode("InventoryTest");
    rig.SetLocalPosition({0, 0, 1});
    auto& test = rig.Add<InventoryTestScript>();
    test.Character = GetScene().NewNode("Character").Add<Animation>();
    Node& bag = GetScene().NewNode("Bag");
    bag.AddChild("Flap");
    test.InventoryBag = bag.Add<Animation>();
    test.RightGrid = GetScene().NewNode("RightGrid");
    test.LeftGrid = GetScene().NewNode("LeftGrid");
    RunFrames();
    EXPECT_LT(test.RightGrid->LocalScale().x, 0.72f);

    RunSeconds(2);
    // The grid's scale has to land exactly on 1, while the rig, which started at z = 1, need only
    // come within 0.01 of 0.5.
    EXPECT_EQ(test.LeftGrid->LocalScale().x, 1);
    EXPECT_NEAR(rig.LocalPosition().z, 0.5f, 0.01f);
    ClipState& bag_clip = (*test.InventoryBag)[InventoryTestScript::kBagClip];
    // Held in range in every update, so no more than a frame's step beyond it afterwards.
    EXPECT_NEAR(bag_clip.Time, bag_clip.Length(), Time::kFrameLength);

    Press(Button::A);
    RunSeconds(2);
    EXPECT_FALSE(test.Open);
    EXPECT_EQ(test.RightGrid->LocalScale().x, 0.7f);
    EXPECT_NEAR(rig.LocalPosition().z, 1, 0.01f);
    // The extra hundredth leaves room for rounding when the clip stands a whole frame's step from
    // zero.
    EXPECT_NEAR(bag_clip.Time, 0, Time::kFrameLength * 1.01f);
    EXPECT_EQ((*test.Character)[InventoryTestScript::kCharacterClip].Speed, -1);
}

}  // namespace
}  // namespace zv
