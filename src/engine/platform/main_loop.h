#pragma once

namespace zv {

class Runtime;
class Window;

/// Runs the game in real time until the player or the game quits. In the background it saves and stands still.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace zv
