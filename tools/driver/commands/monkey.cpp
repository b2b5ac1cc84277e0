// Random play, to shake out what no script thought of.

#include "driver/registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"

namespace zv {
namespace {

/// How often a control is taken up or let go of, and how long it may then be held.
struct Habit {
    float LongestRest;
    float LongestHold;
};
constexpr Habit kStickHabit{0.6f, 3}, kButtonHabit{3, 1.2f}, kAcceptHabit{1, 1}, kRareHabit{15, 1.5f};

Habit HabitOf(Button button) {
    if (button == Button::A) return kAcceptHabit;
    return button == Button::Start || button == Button::RS || button == Button::LS ? kRareHabit : kButtonHabit;
}

Habit HabitOf(Axis axis) {
    if (axis == Axis::Horizontal || axis == Axis::Vertical || axis == Axis::VaniaHorizontal) return kStickHabit;
    return axis == Axis::LT || axis == Axis::MouseScrollWheel ? kRareHabit : kButtonHabit;
}

class Monkey {
public:
    explicit Monkey(uint64_t seed) : random_(seed) {}
    ~Monkey() {
        for (int i = 0; i < kButtonCount; ++i) input_.Buttons.Set(static_cast<Button>(i), false);
        input_.Axes.fill(0);
    }

    void Play() {
        for (int i = 0; i < kButtonCount; ++i) {
            const auto button = static_cast<Button>(i);
            if (Flips(buttons_[i], HabitOf(button))) input_.Buttons.Set(button, buttons_[i].Held);
        }
        for (int i = 0; i < kAxisCount; ++i) {
            const auto axis = static_cast<Axis>(i);
            if (Flips(axes_[i], HabitOf(axis))) input_.Axes[i] = axes_[i].Held ? Push(axis) : 0;
        }
    }

private:
    struct Control {
        /// Each begins by being let go of, so that they don't all start together.
        bool Held = true;
        int FramesLeft = 0;
    };

    bool Flips(Control& control, const Habit& habit) {
        if (--control.FramesLeft > 0) return false;
        control.Held = !control.Held;
        control.FramesLeft = random_.Range(1, FramesIn(control.Held ? habit.LongestHold : habit.LongestRest));
        return true;
    }

    float Push(Axis axis) {
        if (axis == Axis::LT || axis == Axis::RT) return 1;
        if (axis == Axis::MouseX || axis == Axis::MouseY) return random_.Range(-1.0f, 1.0f);
        return (axis == Axis::MouseScrollWheel ? 0.1f : 1) * (random_.Chance(0.6f) ? 1.0f : -1.0f);
    }

    VirtualInput& input_ = InputState::Current().Scripted;
    RandomSource random_;
    std::array<Control, kButtonCount> buttons_;
    std::array<Control, kAxisCount> axes_;
};

const Keyword<Action> kMonkey("monkey", [](Words& words) -> Action {
    return [frames = FramesIn(words.Seconds())](Driver& driver) {
        Monkey monkey(Random::Range(0, std::numeric_limits<int>::max()));
        Runtime& runtime = driver.GetRuntime();
        for (int frame = 0; frame < frames; ++frame) {
            monkey.Play();
            driver.RunFrames(1);
            if (!runtime.QuitRequested()) continue;
            runtime.CancelQuit();
            Time::SetScale(1);
            runtime.LoadScene(runtime.SceneList().at(0).Name);
        }
    };
});

}  // namespace
}  // namespace zv
