/*
 * Runs the game frame by frame and swaps its scenes. Scenes and SceneLoad are a thin front that
 * reaches the one Runtime through current_runtime. A scene asked for during a frame is only noted
 * by Request; RunFrame loads it at its very end, when no code of the old scene is running any
 * more. Each frame goes from input through the scheduler and the picture to the freeing of
 * destroyed objects, and cost_ splits its time between simulation, drawing and loading.
 */
#include "engine/runtime.h"

#include <malloc.h>

#include <utility>

#include "engine/core/notices.h"
#include "engine/core/random.h"
#include "engine/core/stopwatch.h"
#include "engine/input/input_state.h"
#include "engine/scene/interpolation.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/prefs.h"
#include "engine/storage/storage.h"

namespace zv {
namespace {

// Long enough for a loading screen to be seen before the building holds the picture still.
constexpr int kBackgroundLoadFrames = 30;

Runtime* current_runtime = nullptr;

/// The GNU allocator would otherwise sit on the gaps that a whole scene leaves behind.
void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : scene_list_(std::move(options.SceneList)) {
    // Checked before anything else, because the time, random and input state reset below are
    // shared by the whole process and would be pulled from under the running game. current_runtime
    // is set last, so a constructor that throws leaves none registered.
    if (current_runtime) throw Error("The game is already running in this process.");
    storage_ = std::make_unique<Storage>(options.DataFolder, options.PackagedFolder);
    Time::Reset();
    Random::Seed(options.Seed);
    InputState::Current() = {};
    scene_ = std::make_unique<Scene>("");
    current_runtime = this;
}

Runtime::~Runtime() {
    // The scene must end while current_runtime is still set, since its components may call
    // Runtime::Current() as they go.
    scene_ = std::make_unique<Scene>("");
    current_runtime = nullptr;
}

Runtime& Runtime::Current() {
    if (!current_runtime) throw Error("no game is running");
    return *current_runtime;
}

const SceneEntry& Runtime::EntryOf(std::string_view name) const {
    const auto found = std::ranges::find(scene_list_, name, &SceneEntry::Name);
    if (found == scene_list_.end()) throw Error("There is no scene named \"{}\".", name);
    return *found;
}

void Runtime::Request(std::string_view name, int frames_to_wait) {
    const SceneEntry* entry = &EntryOf(name);
    // Asking again for the same scene can only shorten the wait: with 20 frames left of a
    // background load, Scenes::Load makes it min(20, 0) = 0. Another scene replaces the request
    // and its wait.
    frames_until_load_ = entry == requested_ ? std::min(frames_until_load_, frames_to_wait) : frames_to_wait;
    requested_ = entry;
}

void Runtime::LoadScene(std::string_view name) {
    const SceneEntry& entry = EntryOf(name);
    const Stopwatch stopwatch;
    // The old scene goes before the new one is built, so that memory never holds both.
    scene_ = std::make_unique<Scene>(entry.Name);
    if (painter_) painter_->ForgetScene();
    GiveBackFreeMemory();
    // Cleared after the old scene has ended and before the new one is built: a request made by the
    // old one's last calls is dropped, while one made in Build or Awaken stands.
    requested_ = nullptr;
    InputState::Current().ForgetScene();
    try {
        entry.Build(*scene_);
    } catch (const std::exception& error) {
        // A scene that fails partway is still awakened and counted with whatever it had built, so
        // a SceneLoad waiting for it does finish.
        Report(Problem::Failure, fmt::format("in building {}: {}", entry.Name, error.what()));
    }
    scene_->Awaken();
    ++load_count_;
    first_frame_due_ = true;
    cost_.LoadMs = stopwatch.Milliseconds();
    EndIfFatal();
}

void Runtime::EndIfFatal() {
    if (const auto fatal = Notices::TakeFatal()) throw Error("{}", *fatal);
}

void Runtime::Draw() {
    if (!painter_) return;
    const Stopwatch stopwatch;
    // The work count only grows, so the work of one stretch is the difference between two
    // readings.
    const PoseWork work = PoseWorkDone();
    Interpolation& interpolation = scene_->GetSystem<Interpolation>();
    interpolation.BeginPicture();
    painter_->Paint(*scene_);
    interpolation.EndPicture();
    cost_.DrawMs = stopwatch.Milliseconds();
    cost_.DrawWork = PoseWorkDone() - work;
    cost_.Drew = true;
}

void Runtime::RunFrame(bool draw) {
    const Stopwatch stopwatch;
    const PoseWork work = PoseWorkDone();
    cost_.Drew = false;
    cost_.DrawWork = {};
    Time::BeginFrame();

    InputState& input = InputState::Current();
    input.ReadDevices();
    // Systems add their input after the devices are read and before names are resolved, so that
    // named inputs take in both.
    scene_->RunSystems(&System::FeedInput);
    input.ResolveNamedInputs();

    scene_->GetScheduler().RunFrame();
    // The scene's first frame has placed everything, so its picture needs what all later ones will; the player still
    // sees the loading screen meanwhile. What the building and this frame needed only for a while has left gaps too.
    double rehearsed_ms = 0;
    PoseWork rehearsed_work;
    if (std::exchange(first_frame_due_, false)) {
        const Stopwatch rehearsal;
        const PoseWork before = PoseWorkDone();
        if (painter_) painter_->Rehearse(*scene_);
        GiveBackFreeMemory();
        rehearsed_ms = rehearsal.Milliseconds();
        rehearsed_work = PoseWorkDone() - before;
    }
    cost_.LoadMs += rehearsed_ms;
    // The painter is asked whether the game needs a picture only if none was wanted anyway.
    if (painter_ && (draw || painter_->NeedsPicture(*scene_))) Draw();
    scene_->RunSystems(&System::EndFrame);
    scene_->FlushDestroyed();
    Prefs::Commit();
    // Rehearsal and drawing lie within the measured time and are taken out: 20 ms with 5 of
    // rehearsal and 4 of drawing leaves 11. DrawMs keeps its value from the last drawn frame, so
    // it counts only if this one drew.
    cost_.SimulationMs = stopwatch.Milliseconds() - rehearsed_ms - (cost_.Drew ? cost_.DrawMs : 0);
    cost_.SimulationWork = PoseWorkDone() - work - rehearsed_work - cost_.DrawWork;
    EndIfFatal();

    // The value before the decrement is compared: a wait of 0 loads at the end of this same frame,
    // a wait of 30 at the thirty-first check.
    if (requested_ && frames_until_load_-- <= 0) LoadScene(requested_->Name);
}

bool SceneLoad::IsDone() const {
    // Compares counts, not names: whichever scene is loaded next completes it.
    return Runtime::Current().LoadCount() > loads_before_;
}

Scene& Scenes::Current() {
    return Runtime::Current().GetScene();
}

bool Scenes::Exists(std::string_view name) {
    const std::vector<SceneEntry>& list = Runtime::Current().SceneList();
    return std::ranges::find(list, name, &SceneEntry::Name) != list.end();
}

void Scenes::Load(std::string_view name) {
    Runtime::Current().Request(name, 0);
}

void Scenes::Load(int index) {
    const std::vector<SceneEntry>& list = Runtime::Current().SceneList();
    if (index < 0 || index >= std::ssize(list)) throw Error("There is no scene number {}.", index);
    Load(list[index].Name);
}

void Scenes::Reload() {
    Load(Current().Name());
}

SceneLoad Scenes::LoadInBackground(std::string_view name) {
    Runtime& runtime = Runtime::Current();
    runtime.Request(name, kBackgroundLoadFrames);
    return SceneLoad(runtime.LoadCount());
}

void Scenes::Quit() {
    // Only raises a flag; the frame goes on, and whoever runs the frames reads it through
    // QuitRequested.
    Runtime::Current().quit_requested_ = true;
}

}  // namespace zv
