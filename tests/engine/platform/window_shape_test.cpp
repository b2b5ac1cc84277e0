/*
 * Checks that a window narrower than 4:3 keeps its width and is cut in height, while other shapes
 * are kept as asked.
 */
#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace zv {
namespace {

TEST(WindowShapeTest, NarrowerThanFourByThreeLosesHeight) {
    struct Case {
        glm::ivec2 Asked, Kept;
    };
    // For 481 the exact height is 360.75; 360 leaves it slightly wider than 4:3, where 361 would
    // be narrower.
    const Case cases[] = {
        {{1280, 720}, {1280, 720}},                              // 16:9 as it is
        {{1280, 400}, {1280, 400}},                              // wider than 20:9 too
        {{1440, 1080}, {1440, 1080}},                            // exactly 4:3
        {{900, 700}, {900, 675}},     {{480, 720}, {480, 360}},  // upright
        {{481, 720}, {481, 360}},                                // rounded towards the wider shape
    };
    for (const Case& c : cases) {
        const glm::ivec2 kept = FitWindowShape(c.Asked);
        EXPECT_EQ(kept.x, c.Kept.x) << c.Asked.x << "x" << c.Asked.y;
        EXPECT_EQ(kept.y, c.Kept.y) << c.Asked.x << "x" << c.Asked.y;
    }
}

}  // namespace
}  // namespace zv
