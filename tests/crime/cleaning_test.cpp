/*
 * Sets her clothing and what she has in tow, updates the shower stool once and checks whether its
 * prompt is enabled.
 */
#include "crime/cleaning/washing.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

using Cleaning = StagedSchoolTest;

TEST_F(Cleaning, TheShowerStoolTakesHerOnlyInTheRobeAndWithNobodyInTow) {
    // Each row after the first differs from it in one condition, so a failure points to the
    // condition that was not heeded.
    const struct {
        const char* Case;
        SchoolwearType Wearing;
        bool Carrying, Dragging, Offered;
    } cases[] = {
        {"in the robe", SchoolwearType::Robe, false, false, true},
        {"in uniform", SchoolwearType::Uniform, false, false, false},
        {"carrying a body", SchoolwearType::Robe, true, false, false},
        {"dragging a body", SchoolwearType::Robe, false, true, false},
    };
    Stage({});
    auto& stool = The<ShowerStoolScript>();
    for (const auto& bather : cases) {
        Facet<ZelvireMotion>(Zelvire()).Schoolwear = bather.Wearing;
        Facet<ZelvireState>(Zelvire()).Carrying = bather.Carrying;
        Facet<ZelvireState>(Zelvire()).Dragging = bather.Dragging;
        // Calling Update directly makes the stool decide on the fields just set, with no frame in
        // between for other scripts to change them.
        stool.Update();
        EXPECT_EQ(stool.Prompt->IsEnabled(), bather.Offered) << bather.Case;
    }
    // The last row leaves her dragging with no body in hand.
    Facet<ZelvireState>(Zelvire()).Carrying = Facet<ZelvireState>(Zelvire()).Dragging = false;
}

}  // namespace
}  // namespace zv
