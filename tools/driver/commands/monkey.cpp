// Random play, to shake out what no script thought of.

#include <map>

#include "driver/registry.h"
#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "home/house/home_zelvire_script.h"
#include "home/phone/pause_screen_script.h"
#include "modes/castle/try_again_script.h"
#include "modes/castle/zelmont_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

/// Her longest action, a struggle or a cut scene, is over well within this.
constexpr int kLongestWithoutControl = 60 * Time::kFramesPerSecond;

/// Play by the clock ends after this many times its length in real time, as the phone and cut scenes may stop the
/// clock.
constexpr int kMostRealTimes = 10;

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

/// What moves about a menu without leaving it.
bool StaysInMenus(Button button) {
    return button == Button::A;
}
bool StaysInMenus(Axis axis) {
    return axis == Axis::Horizontal || axis == Axis::Vertical || axis == Axis::DpadX || axis == Axis::DpadY;
}

class Monkey {
public:
    /// `in_menus` plays only what moves about a menu, so that one that is open stays open.
    Monkey(uint64_t seed, bool in_menus) : random_(seed), in_menus_(in_menus) {}
    ~Monkey() {
        for (int i = 0; i < kButtonCount; ++i) input_.Buttons.Set(static_cast<Button>(i), false);
        input_.Axes.fill(0);
    }

    void Play() {
        for (int i = 0; i < kButtonCount; ++i) {
            const auto button = static_cast<Button>(i);
            if (in_menus_ && !StaysInMenus(button)) continue;
            if (Flips(buttons_[i], HabitOf(button))) input_.Buttons.Set(button, buttons_[i].Held);
        }
        for (int i = 0; i < kAxisCount; ++i) {
            const auto axis = static_cast<Axis>(i);
            if (in_menus_ && !StaysInMenus(axis)) continue;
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
    bool in_menus_;
};

/// Counts the frames in which she, or the castle game's heroine, has no control, afresh with each scene. Nothing the
/// game does to her may outlast the bound, however the buttons fall. While her phone is up she may not move, but the
/// player is in its menus, which is control, as is the castle game's try-again window; a phone that has stopped
/// working is not.
class ControlWatch {
public:
    explicit ControlWatch(Runtime& runtime) : runtime_(runtime) {}
    ~ControlWatch() { LogInfo("longest without control: {:.1f} s", longest_ / float{Time::kFramesPerSecond}); }

    void Check() {
        if (runtime_.LoadCount() != loads_) {
            loads_ = runtime_.LoadCount();
            frames_ = 0;
        }
        const Node* held = InMenu() ? nullptr : HeldStill();
        frames_ = held ? frames_ + 1 : 0;
        longest_ = std::max(longest_, frames_);
        if (frames_ != kLongestWithoutControl) return;
        const Vec3 at = held->Position();
        Report(Problem::Failure, fmt::format("she has had no control for {} s, in {} at ({:.1f}, {:.1f}, {:.1f})",
                                             kLongestWithoutControl / Time::kFramesPerSecond,
                                             runtime_.GetScene().Name(), at.x, at.y, at.z));
    }

    /// She is without control now, not yet for the whole bound.
    bool Waiting() const { return frames_ > 0 && frames_ < kLongestWithoutControl; }

private:
    /// The protagonist, while she may not move.
    Node* HeldStill() const {
        const Scene& scene = runtime_.GetScene();
        if (const Ref<ZelvireScript> zelvire = scene.FindFirst<ZelvireScript>()) {
            return Facet<ZelvireActions>(zelvire).CanMove ? nullptr : &Facet<Behaviour>(zelvire).GetNode();
        }
        if (const Ref<ZelvaniaZelmontScript> heroine = scene.FindFirst<ZelvaniaZelmontScript>()) {
            return heroine->CanMove ? nullptr : &heroine->GetNode();
        }
        const Ref<HomeZelvireScript> home = scene.FindFirst<HomeZelvireScript>();
        return home && !home->CanMove ? &home->GetNode() : nullptr;
    }

    /// A menu that she is held still for, which the player can choose from.
    bool InMenu() const {
        const Scene& scene = runtime_.GetScene();
        const Ref<PauseScreenScript> phone = scene.FindFirst<PauseScreenScript>();
        const Ref<ZelvaniaTryAgainScript> try_again = scene.FindFirst<ZelvaniaTryAgainScript>();
        return (phone && phone->Show && phone->IsEnabled()) ||
               (try_again && try_again->IsEnabled() && try_again->TakesInput());
    }

    Runtime& runtime_;
    int loads_ = -1;
    int frames_ = 0;
    int longest_ = 0;
};

/// How long the play has gone on in the game's time: by the school's clock where one runs, as its seconds, or else by
/// real time. A clock that jumps, as it does at a late start or at the driver's word, has not been played through.
class PlayTime {
public:
    PlayTime(Runtime& runtime, bool by_clock) : runtime_(runtime), by_clock_(by_clock) {}

    void Count() {
        const Ref<ClockScript> clock = by_clock_ ? runtime_.GetScene().FindFirst<ClockScript>() : Ref<ClockScript>();
        if (!clock) {
            frames_ += 1;
            return;
        }
        const float minutes = clock->PresentTime;
        const float played = loads_ == runtime_.LoadCount() ? minutes - last_minutes_ : 0;
        loads_ = runtime_.LoadCount();
        last_minutes_ = minutes;
        if (played > 0 && played <= kFastestMinutesPerFrame) frames_ += played * kMinutesPerHour * kClockFrames;
    }

    /// In frames of play, where one at school is a sixtieth of a second on its clock.
    double Frames() const { return frames_; }

private:
    static constexpr double kClockFrames = Time::kFramesPerSecond;
    /// A time skip at its fastest, with room to spare.
    static constexpr float kFastestMinutesPerFrame = 0.1f;

    Runtime& runtime_;
    bool by_clock_;
    int loads_ = -1;
    float last_minutes_ = 0;
    double frames_ = 0;
};

const Keyword<Action> kMonkey("monkey", [](Words& words) -> Action {
    const int frames = FramesIn(words.Seconds());
    const bool in_menus = words.Take("menus");
    const bool by_clock = words.Take("clock");
    return [frames, in_menus, by_clock](Driver& driver) {
        Monkey monkey(Random::Range(0, std::numeric_limits<int>::max()), in_menus);
        Runtime& runtime = driver.GetRuntime();
        ControlWatch watch(runtime);
        PlayTime played(runtime, by_clock);
        // Where the time went, to show what the play reached.
        std::map<std::string, int> frames_in;
        const auto play = [&] {
            monkey.Play();
            driver.RunFrames(1);
            watch.Check();
            played.Count();
            ++frames_in[runtime.GetScene().Name()];
            if (!runtime.QuitRequested()) return;
            runtime.CancelQuit();
            Time::SetScale(1);
            runtime.LoadScene(runtime.SceneList().at(0).Name);
        };
        // By the clock, it is as long in the game's time as in real time, or longer; up to a bound.
        for (int real = 0; (real < frames || played.Frames() < frames) && real < kMostRealTimes * frames; ++real)
            play();
        // Play that stops while she waits for control would hide one that never comes back.
        while (watch.Waiting()) play();
        for (const auto& [scene, count] : frames_in)
            LogInfo("played {} s in {}", count / Time::kFramesPerSecond, scene);
        if (by_clock) LogInfo("played {:.0f} s of the game's time", played.Frames() / Time::kFramesPerSecond);
    };
});

}  // namespace
}  // namespace zv
