#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scripting.h"
#include "engine/storage/files.h"

namespace zv {

class Window;

/// A running game with an empty scene and a fresh data folder. A counted failure, missing asset or unwired reference
/// fails the test, unless the test takes it with TakeProblems.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Runtime& GetRuntime() { return *runtime_; }
    Scene& GetScene() { return runtime_->GetScene(); }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false if it did not within that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Holds a named button for one frame and lets go for one.
    void Press(Button button);
    /// Ends the game and starts it again on the same data folder, with these scenes beside the game's own.
    void Restart(std::vector<SceneEntry> extra_scenes = {}, uint64_t seed = 1);

    /// The problems of that kind so far; all problems are then forgotten.
    std::vector<std::string> TakeProblems(Problem problem);
    const std::vector<std::string>& LogLines() const { return log_lines_; }

    /// An offscreen window with a current context, shared by all tests.
    static Window& NeedGraphics();

private:
    TemporaryFolder data_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<std::string> log_lines_;
};

}  // namespace zv
