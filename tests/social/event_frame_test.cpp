#include <gtest/gtest.h>

#include "social/events/event_script.h"

namespace zv {
namespace {

// Near a student the line is read in full, and it is gone by ten metres; a rival's talk carries from 4 to 19.
TEST(EventFrame, SubtitlesFadeWithDistance) {
    struct Case {
        float Distance, Near, Hearing;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{4, 1, 1}, Case{5, 1, 14.0f / 15}, Case{7.5f, 0.5f, 11.5f / 15},
                          Case{10, 0, 0.6f}, Case{11, 0, 8.0f / 15}, Case{19, 0, 0}, Case{30, 0, 0}}) {
        EXPECT_FLOAT_EQ(NearSubtitleScale(c.Distance), c.Near) << c.Distance;
        EXPECT_NEAR(HearingScale(c.Distance), c.Hearing, 1e-6f) << c.Distance;
    }
}

// Shrunk with distance, a line that is heard at all is shown no smaller than half size; one not heard is hidden.
TEST(EventFrame, AHeardLineStaysLegible) {
    for (const auto& [scale, shown] : {std::pair{0.0f, 0.0f},
                                       {-0.1f, 0.0f},
                                       {0.01f, 0.5f},
                                       {0.2f, 0.5f},
                                       {0.5f, 0.5f},
                                       {0.8f, 0.8f},
                                       {1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(LegibleSubtitleScale(scale), shown) << scale;
    }
}

}  // namespace
}  // namespace zv
