/*
 * Runs the game inside a test: the fixture owns the runtime, steps it frame by frame, feeds it
 * scripted input and collects its log. Problems are counted outside the fixture, so they are
 * cleared at the start and turned into test failures at the end.
 */
#include "support/engine_test.h"

#include "app/scene_list.h"
#include "engine/input/input_state.h"
#include "engine/platform/window.h"

namespace zv {

EngineTest::EngineTest() {
    ClearProblems();
    // Set before the first start, so that the lines logged while starting are kept too.
    SetLogListener([this](LogLevel, std::string_view line) { log_lines_.emplace_back(line); });
    Restart();
}

EngineTest::~EngineTest() {
    // The game ends first, so that problems and log lines from its shutdown still count. The
    // listener holds `this` and must be gone before the fixture is.
    runtime_.reset();
    SetLogListener(nullptr);
    for (const Problem problem : {Problem::Failure, Problem::Missing, Problem::Unwired}) {
        for (const std::string& description : ProblemDescriptions(problem)) {
            ADD_FAILURE() << NameOf(problem) << " " << description;
        }
    }
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime_->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again before the time, so one that holds
    // just at the end still succeeds.
    for (const float end = Time::UnscaledNow() + seconds; !condition(); RunFrames()) {
        if (Time::UnscaledNow() >= end) return false;
    }
    return true;
}

void EngineTest::Press(Button button) {
    for (const bool down : {true, false}) {
        InputState::Current().Scripted.Buttons.Set(button, down);
        RunFrames();
    }
}

void EngineTest::Restart(std::vector<SceneEntry> extra_scenes, uint64_t seed) {
    // Ends the old game before the new one is built; the assignment below alone would have both on
    // the same folder for a while.
    runtime_.reset();
    for (const SceneEntry& entry : GameScenes()) extra_scenes.push_back(entry);
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{data_.Path(), {}, seed, std::move(extra_scenes)});
}

std::vector<std::string> EngineTest::TakeProblems(Problem problem) {
    std::vector<std::string> descriptions = ProblemDescriptions(problem);
    ClearProblems();
    return descriptions;
}

Window& EngineTest::NeedGraphics() {
    // Kept to the end of the process, since cached textures and meshes live in its context.
    static Window& window = *new Window(Window::Kind::Offscreen, {1280, 720});
    return window;
}

}  // namespace zv
