// Time, scenes, checks and printing.

#include "driver/registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace zv {

// Supplies the basic script words for scenes, time, checks and printing, and the number
// conversions that printouts share. `expect`, `until` and `not` read another condition from the
// rest of their line, so they can wrap any registered one, and `print` does the same with
// printouts. The line is read once, and what it asks is worked out when the action runs.
nlohmann::ordered_json ToJson(float value) {
    // JSON has no infinity or NaN, and their text would not parse below.
    if (!std::isfinite(value)) return nullptr;
    // Widened directly, 0.1f would print as 0.10000000149011612. Going through text gives the
    // double nearest to what FormatFloat wrote.
    return nlohmann::ordered_json::parse(FormatFloat(value)).get<double>();
}

nlohmann::ordered_json ToJson(const Vec3& vector) {
    return {ToJson(vector.x), ToJson(vector.y), ToJson(vector.z)};
}

namespace {

const Keyword<Action> kScene("scene", [](Words& words) -> Action {
    return [name = words.Text()](Driver& driver) { driver.LoadScene(name); };
});

const Keyword<Action> kRun("run", [](Words& words) -> Action {
    return [seconds = words.Seconds()](Driver& driver) { driver.RunSeconds(seconds); };
});

const Keyword<Action> kFrames("frames", [](Words& words) -> Action {
    const int count = words.Integer();
    if (count < 0) throw ScriptError("time can't run backwards");
    return [count](Driver& driver) { driver.RunFrames(count); };
});

const Keyword<Action> kExpect("expect", [](Words& words) -> Action {
    return [holds = Keyword<Condition>::Read(words)](Driver& driver) {
        if (!holds(driver)) throw Error("it does not hold");
    };
});

const Keyword<Action> kUntil("until", [](Words& words) -> Action {
    // The limit is the last word and must be split off first, so that the condition does not read
    // it as its own.
    const float seconds = words.SplitLast().Seconds();
    return [seconds, holds = Keyword<Condition>::Read(words)](Driver& driver) {
        // Checks before each frame and once after the last. A limit of two frames gives three
        // checks, and a condition that already holds takes no time.
        for (int frames_left = FramesIn(seconds); !holds(driver); --frames_left) {
            if (frames_left == 0) throw Error("it did not come about in time");
            driver.RunFrames(1);
        }
    };
});

const Keyword<Action> kPrint("print", [](Words& words) -> Action {
    return [printout = Keyword<Printout>::Read(words)](Driver& driver) {
        // Prints on one line, and replaces invalid UTF-8 where dump() would otherwise throw.
        fmt::print("{}\n", printout(driver).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        // Through a pipe, the output would otherwise wait in the buffer.
        std::fflush(stdout);
    };
});

const Keyword<Condition> kNot("not", [](Words& words) -> Condition {
    return [holds = Keyword<Condition>::Read(words)](Driver& driver) { return !holds(driver); };
});

const Keyword<Condition> kInScene("scene", [](Words& words) -> Condition {
    return [name = words.Text()](Driver& driver) { return driver.GetScene().Name() == name; };
});

}  // namespace
}  // namespace zv
