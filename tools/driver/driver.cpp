/*
 * Runs the game on behalf of a script: it loads scenes, advances frames, sums what they cost and
 * finds objects by name. LoadScene and RunSeconds both go through RunFrames, which is where the
 * figures are gathered. The offscreen window is made only once NeedGraphics is called, by the
 * painter, by drawing every frame or by a command.
 */
#include "driver/driver.h"

#include <ctime>

#include "engine/platform/window.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace zv {

namespace {

double CpuMsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double ProcessCpuMs() {
    return CpuMsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double MainThreadCpuMs() {
    return CpuMsOf(CLOCK_THREAD_CPUTIME_ID);
}

// Rounds to the nearest frame, so at 60 frames a second 0.33 s would be 19.8, run as 20.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

Driver::Driver(DriverOptions options) : options_(std::move(options)), runtime_(options_.Game) {
    Screen::SetSize(options_.Size);
    // The callback keeps a pointer to this driver, which therefore has to stay where it was built.
    painter_ = std::make_unique<ScenePainter>([this] { NeedGraphics(); });
    runtime_.SetPainter(painter_.get());
    // Comes after the painter is made, since it uses it.
    SetDrawEveryFrame(options_.DrawEveryFrame);
}

void Driver::SetDrawEveryFrame(bool draw) {
    options_.DrawEveryFrame = draw;
    painter_->SetRehearsing(draw);
    if (draw) NeedGraphics();
}

// Defined here because the header only declares Window and ScenePainter, and their owning pointers
// need the full types. The runtime, declared last, is destroyed first, before the painter it
// points to.
Driver::~Driver() = default;

Node& Driver::FindObject(const std::string& name) {
    // "OWNER/PART" is the owner's descendant of that name, such as one girl's ring among all the girls' rings.
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        // Only the first slash splits: "A/B/C" looks under A for a node named "B/C". An unknown
        // owner throws from the inner call, under its own name.
        if (const Ref<Node> part = FindObject(name.substr(0, slash)).FindDescendant(name.substr(slash + 1)))
            return *part;
        throw Error("there is no object \"{}\"", name);
    }
    if (const Ref<Node> active = GetScene().Find(name)) return *active;
    // Reached only when no active node has the name; the search then goes down from each root to
    // take in inactive ones.
    for (Node* root : GetScene().Roots()) {
        if (const Ref<Node> inactive = root->FindDescendant(name)) return *inactive;
    }
    throw Error("there is no object \"{}\"", name);
}

void Driver::LoadScene(const std::string& name) {
    runtime_.LoadScene(name);
    RunFrames(1);
}

void Driver::EnsureStarted() {
    if (runtime_.LoadCount() == 0) runtime_.LoadScene(runtime_.SceneList().at(0).Name);
}

void Driver::RunFrames(int count) {
    EnsureStarted();
    for (int frame = 0; frame < count; ++frame) {
        runtime_.RunFrame(options_.DrawEveryFrame);
        const FrameCost& cost = runtime_.Cost();
        Stats.SimulationMs.push_back(cost.SimulationMs);
        Stats.SimulationWork += cost.SimulationWork;
        // Keeps DrawMs at one entry per drawn frame, which the means rely on.
        if (!cost.Drew) continue;
        Stats.DrawMs.push_back(cost.DrawMs);
        Stats.DrawWork += cost.DrawWork;
        for (size_t pass = 0; pass < Stats.Passes.size(); ++pass) {
            const PassCost& drawn = painter_->Stats().Passes[pass];
            PassCost& sum = Stats.Passes[pass];
            sum = {sum.Calls + drawn.Calls, sum.Triangles + drawn.Triangles, sum.Ms + drawn.Ms};
        }
    }
}

void Driver::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

Window& Driver::NeedGraphics() {
    if (!window_) window_ = std::make_unique<Window>(Window::Kind::Offscreen, options_.Size);
    return *window_;
}

}  // namespace zv
