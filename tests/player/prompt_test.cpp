/*
 * Sets prompts in front of her at chosen offsets and checks which one she addresses, how its
 * circles drain and which labels and markers appear. Offer places a prompt and runs three frames,
 * so that its standing is settled by the time a test reads it. Buttons set by a test stay down
 * until set again, and several steps rely on one still being held.
 */
#include "content/player/prompt.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "player/prompts/prompt_parent_script.h"
#include "player/prompts/prompt_script.h"
#include "player/world/small_objects.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class PromptTest : public ProtagonistTest {
protected:
    PromptTest() { Begin(); }

    PromptScript& Offer(const Vec3& from_her, const PromptSetup& setup = {.A = "Take", .B = "Leave"}) {
        PromptScript& prompt = AddPrompt(GetScene().NewNode("Thing", kStart + from_her), setup);
        RunFrames(3);
        return prompt;
    }
    bool Shows(const std::string& text) { return std::ranges::count(ShownTexts(GetScene()), text) > 0; }
    // Markers are siblings of SquareObject, and those switched on are counted.
    int Markers() {
        const Node& squares = *PromptParentScript::Of(GetScene())->SquareObject->Parent();
        return static_cast<int>(std::ranges::count_if(squares.Children(), &Node::IsActiveSelf));
    }
};

TEST_F(PromptTest, OnlyTheFirstHeldButtonDrainsAndItTakesHalfASecond) {
    PromptScript& prompt = Offer({0, 1, 1});
    EXPECT_EQ(prompt.LabelText(kPromptA), "     Take");
    EXPECT_TRUE(Shows("Take"));

    Set(Button::A, true);
    Set(Button::B, true);
    // 0.4 of the half second leaves 1 - 0.4 / 0.5 = 0.2 on A. B is down as well but waits.
    RunSeconds(0.4f);
    EXPECT_NEAR(prompt.Fill(kPromptA), 0.2f, 0.05f);
    EXPECT_EQ(prompt.Fill(kPromptB), 1);
    Set(Button::A, false);
    RunSeconds(0.6f);
    EXPECT_EQ(prompt.Fill(kPromptA), 1);
    // Fired gives its answer once: the first call takes it, so the second has to find nothing.
    EXPECT_TRUE(prompt.Fired(kPromptB));
    EXPECT_FALSE(prompt.Fired(kPromptB));

    prompt.AcceptingInput[kPromptB] = false;
    RunSeconds(0.2f);
    EXPECT_EQ(prompt.Fill(kPromptB), 1);
    // B is still held from before. With Attack set it empties within two frames and not after half
    // a second.
    prompt.AcceptingInput[kPromptB] = prompt.Attack = true;
    RunFrames(2);
    EXPECT_TRUE(prompt.IsEmptied(kPromptB));
    prompt.HideButton[kPromptB] = true;
    RunFrames(2);
    EXPECT_FALSE(prompt.IsEmptied(kPromptB));
    EXPECT_FALSE(Shows("Leave"));
}

TEST_F(PromptTest, SheAddressesTheOneNearestTheMiddleThatOffersSomethingInReachAndSight) {
    PromptScript& aside = Offer({0.6f, 1, 0.8f});
    PromptScript& far = Offer({0, 1, 3});
    EXPECT_TRUE(aside.IsAddressed());
    EXPECT_FALSE(far.Hidden);

    PromptScript& ahead = Offer({0, 1, 1});
    EXPECT_TRUE(ahead.IsAddressed());
    ahead.HideButton.fill(true);
    RunFrames(3);
    EXPECT_TRUE(aside.IsAddressed());

    // With this one gone, the wall half a metre ahead stands before everything that is left, the
    // far prompt included.
    aside.GetNode().Destroy();
    ahead.HideButton.fill(false);
    GetScene().NewNode("Wall", kStart + Vec3(0, 1, 0.5f)).Add<BoxCollider>(Vec3(3, 2, 0.1f));
    RunFrames(3);
    EXPECT_FALSE(Zelvire().NearestPrompt);
    // A carried prompt needs no clear line of sight, so the wall no longer counts.
    ahead.Carried = true;
    RunFrames(3);
    EXPECT_TRUE(ahead.IsAddressed());
    ahead.Withdraw();
    RunFrames(3);
    EXPECT_FALSE(Shows("Take"));
}

TEST_F(PromptTest, ThePlaceOnScreenThatChoosesIsThatOfTheLastButton) {
    // A's button sits off to the left and Y's, the last, straight ahead; the other one lies between.
    PromptSetup setup{.A = "Take", .Y = "Leave"};
    PromptScript& spread = AddPrompt(GetScene().NewNode("Spread", kStart + Vec3(0, 1, 1)), setup);
    spread.OffsetX[kPromptA] = -0.5f;
    PromptScript& between = Offer({-0.2f, 1, 1});
    EXPECT_TRUE(spread.IsAddressed());
    // Judged by A's place, 0.5 to the side, the spread prompt would lose to this one at 0.2.
    EXPECT_FALSE(between.IsAddressed());
}

TEST_F(PromptTest, HidingRefillsOnlyTheCirclesThatWereOnShow) {
    PromptScript& addressed = Offer({0, 1, 1});
    PromptScript& aside = Offer({0.6f, 1, 0.8f});
    ASSERT_TRUE(addressed.IsAddressed());
    for (PromptScript* prompt : {&addressed, &aside}) {
        prompt->SetFill(kPromptB, 0.5f);
        prompt->Hide();
    }
    EXPECT_EQ(addressed.Fill(kPromptB), 1);
    EXPECT_EQ(aside.Fill(kPromptB), 0.5f);
    EXPECT_FALSE(Zelvire().NearestPrompt);
}

TEST_F(PromptTest, APersonShowsOneMarkerHoweverManyPromptsSheCarriesAndNoneWhileAddressedOrHidden) {
    PromptScript& person = Offer({0.9f, 1, 3});
    // Like a key ring in her pocket, and a body's prompt on her hips.
    Node& pocket = person.GetNode().AddChild("Pocket", {0.15f, -0.2f, 0});
    AddPrompt(pocket, {.A = "Pickpocket"});
    AddPrompt(person.GetNode().AddChild("Hips").AddChild("Body", {0, -0.5f, 0}), {.A = "Drag"});
    Offer({-0.9f, 1, 3});
    RunFrames(3);
    // One for the person's three prompts together and one for the other thing.
    EXPECT_EQ(Markers(), 2);
    // Seen from behind her, one beyond her is hidden by her figure.
    Offer({0, 1, 3});
    EXPECT_EQ(Markers(), 2);

    person.GetNode().SetPosition(kStart + Vec3(0, 1, 1));
    RunFrames(3);
    EXPECT_EQ(&PromptParentScript::BearerOf(*Zelvire().NearestPrompt), &person.GetNode());
    EXPECT_EQ(Markers(), 1);
}

TEST_F(PromptTest, OnePassedOverWhileHeldKeepsWhatWasHeldOfItsCircle) {
    PromptScript& kept = Offer({0.3f, 1, 1});
    Set(Button::A, true);
    RunSeconds(0.25f);
    PromptScript& passing = Offer({0, 1, 1});
    EXPECT_TRUE(passing.IsAddressed());
    // Offer ran three frames, so the address has already passed on when this is read.
    const float held = kept.Fill(kPromptA);
    EXPECT_LT(held, 0.6f);
    RunFrames(5);
    EXPECT_EQ(kept.Fill(kPromptA), held);

    passing.GetNode().Destroy();
    // 0.25 and 0.3 seconds together exceed the half second, but 0.3 alone would leave 0.4 on a
    // full circle. Emptying thus shows that the earlier hold was kept.
    RunSeconds(0.3f);
    EXPECT_TRUE(kept.IsEmptied(kPromptA));
    Set(Button::A, false);
    kept.GetNode().SetPosition(kStart + Vec3(0, 1, 4));
    RunFrames(3);
    EXPECT_EQ(kept.Fill(kPromptA), 1);
}

TEST_F(PromptTest, CrouchingLeavesOnlyDoorsAndCrawlingNothing) {
    PromptScript& thing = Offer({0, 0.5f, 1});
    PromptScript& door = Offer({0.5f, 0.5f, 1});
    door.OwnerType = PromptOwnerType::Door;
    Hold(Button::RS, 0.1f);
    EXPECT_TRUE(thing.Hidden);
    EXPECT_TRUE(door.IsAddressed());
    // The short hold made her crouch; this longer one takes her down to a crawl.
    Hold(Button::RS, 0.6f);
    EXPECT_TRUE(door.Hidden);
}

TEST_F(PromptTest, ATeleportTakesHerAwayOnce) {
    PromptScript& prompt = Offer({0, 1, 1});
    auto& teleport = prompt.GetNode().Add<TeleportScript>();
    teleport.Prompt = prompt;
    teleport.Destination = GetScene().NewNode("There", kStart + kRight * 10.0f);
    // The button stays down for about 0.2 seconds after the circle has drained, and the prompt
    // must not be left empty by the end.
    Hold(Button::A, 0.7f);
    EXPECT_LT(Zelvire().GetNode().DistanceTo(*teleport.Destination), 0.1f);
    EXPECT_FALSE(prompt.IsEmptied());
}

}  // namespace
}  // namespace zv
