/*
 * Checks the dating rules as plain functions, with no school or scene loaded. Tables of inputs and
 * expected results pin down the affection level, the score multiplier and the reactions to topics
 * and compliments, including values at and beyond the ends of their ranges.
 */
#include <gtest/gtest.h>

#include "social/dating/dating_rules.h"

namespace zv {
namespace {

TEST(DatingRulesTest, TheLevelIsNoneOnlyForNoAffectionAndRisesEachQuarter) {
    // A new level starts exactly on each quarter: 24.99 is still 1 and 25 is 2. From 100 up it
    // stays at 5, and -1 gives 1 because only exactly 0 is level 0.
    const std::pair<float, int> cases[] = {{0, 0},     {0.5f, 1}, {24.99f, 1}, {25, 2},  {49.9f, 2}, {50, 3},
                                           {74.9f, 3}, {75, 4},   {99.99f, 4}, {100, 5}, {130, 5},   {-1, 1}};
    for (const auto& [affection, level] : cases) EXPECT_EQ(AffectionLevelOf(affection), level) << affection;
}

TEST(DatingRulesTest, TheMultiplierCountsHisLikedLooksHerCharmAndHerCharisma) {
    struct Case {
        SuitorLooks Looks;
        int Charm, Charisma, Multiplier;
    };
    // The multiplier starts at 1 and gains 1 for each liked look, 1 for charm at kDatingCharm and
    // the charisma if positive. Hair colour with that charm gives 1 + 1 + 1 = 3; charisma of -2
    // takes nothing away.
    const Case cases[] = {
        {{}, 0, 0, 1},
        {{.Eyewear = true}, 0, 0, 2},
        {{.Accessory = true, .Hair = true}, 0, 0, 3},
        {{true, true, true, true}, 0, 0, 5},
        {{.HairColor = true}, kDatingCharm, 0, 3},
        {{}, 1, 0, 1},
        {{}, 0, 3, 4},
        {{}, 0, -2, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiplierOf(c.Looks, c.Charm, c.Charisma), c.Multiplier);
}

TEST(DatingRulesTest, ATopicPleasesWhenHeSharesHerOpinionOfIt) {
    struct Case {
        int Opinion;
        bool Negative;
        Reaction Kind;
    };
    const Case cases[] = {
        {0, true, Reaction::Shrug},       {0, false, Reaction::Shrug},     {1, true, Reaction::Pleased},
        {1, false, Reaction::Displeased}, {2, true, Reaction::Displeased}, {2, false, Reaction::Pleased},
        {3, true, Reaction::None},        {-1, false, Reaction::None},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerTopic(c.Opinion, c.Negative).Kind, c.Kind) << c.Opinion;
    // Both are shrugs, but the spoken line still depends on how she put it.
    EXPECT_NE(AnswerTopic(0, true).Line, AnswerTopic(0, false).Line);
}

TEST(DatingRulesTest, FiveOfTheTenComplimentsPlease) {
    int pleasing = 0;
    for (int compliment = 1; compliment <= 10; ++compliment) pleasing += ComplimentPleases(compliment);
    EXPECT_EQ(pleasing, 5);
    EXPECT_TRUE(ComplimentPleases(1) && ComplimentPleases(9));
    EXPECT_FALSE(ComplimentPleases(2) || ComplimentPleases(10));
}

}  // namespace
}  // namespace zv
