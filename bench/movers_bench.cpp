/*
 * Measures navigation at the size of the school: baking its mesh, and moving a hundred students
 * across it. Each student is a `Wanderer` whose `Mover` follows a target node of its own; on
 * arrival the `Wanderer` moves that node to another seat. After the timed frames the same crowd is
 * used as a test: everyone must reach their seat, and nobody may pass through a wall.
 */
#include <benchmark/benchmark.h>

#include "content/figures/skeleton.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/runtime.h"
#include "engine/scripting.h"
#include "engine/storage/files.h"
#include "grounds.h"

namespace zv {
namespace {

constexpr int kStudents = 100;
constexpr float kSightRange = 10;
/// Longer than the longest walk in the building takes.
constexpr float kWalkSeconds = 90;

/// Walks from seat to seat, and looks ahead in every step.
class Wanderer : public Behaviour {
public:
    WIRED(Mover, Legs);
    WIRED(Node, Eye);
    // Not owned: the vector belongs to the benchmark and must outlive the frames that are run.
    const std::vector<Vec3>* Seats = nullptr;
    bool Restless = true;

    // The comparison is exact, so a student counts as seated only once standing on the target's
    // very position.
    bool IsSeated() const { return GetNode().Position() == Legs->Target->Position(); }

    void Step() override {
        // Only the target moves here; the `Mover` does the walking.
        if (Restless && IsSeated()) Legs->Target->SetPosition((*Seats)[Random::Range(0, int(Seats->size()))]);
        benchmark::DoNotOptimize(
            Physics::Of(*this).Raycast(Eye->Position(), GetNode().Forward(), kSightRange, kAllLayers, &GetNode()));
    }
};

Wanderer& AddStudent(Scene& scene, const std::vector<Vec3>& seats, Vec3 seat) {
    Node& root = scene.NewNode("Student", seat).SetLayer(9);
    root.Add<CharacterController>().PassesFurniture = true;
    Node& model = root.AddChild("Model");
    const auto bones = BuildSkeleton(model);
    model.Add<Animation>("f02_sprint_00").AlwaysAnimate = false;
    for (const Bone bone : {Bone::Head, Bone::Spine2, Bone::Spine3}) {
        // Cast-only spheres on the head and spine, tied to the student's root node.
        bones[Index(bone)]->AddChild("Target").Add<SphereCollider>(0.12f).AsCastOnly(root);
    }
    Wanderer& wanderer = root.Add<Wanderer>();
    wanderer.Seats = &seats;
    wanderer.Eye = bones[Index(Bone::LeftEye)];
    wanderer.Legs = root.Add<Mover>();
    // The target starts where the student stands, so the first step already finds the student
    // seated and picks a destination.
    wanderer.Legs->Target = scene.NewNode("Seat", seat);
    wanderer.Legs->Speed = 4;
    return wanderer;
}

void BakeSchoolSizedMesh(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path()});
    BuildGrounds(runtime.GetScene());
    // The size of the baked mesh is reported beside its time.
    for ([[maybe_unused]] auto _ : state) state.counters["bytes"] = double(BakeNavMesh(runtime.GetScene()).size());
}
BENCHMARK(BakeSchoolSizedMesh)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// One iteration is one frame at the time scale given; `step` is the CPU time for each step, animation included.
void HundredMoversCrossing(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path()});
    Scene& scene = runtime.GetScene();
    const std::vector<Vec3> seats = BuildGrounds(scene);
    // The colliders have to stand before the mesh is baked from them.
    Navigation::Of(scene).Load(BakeNavMesh(scene));
    std::vector<Wanderer*> students;
    students.reserve(kStudents);
    // Takes every fourth seat, up to index 396, so the grounds must give at least 397.
    for (int i = 0; i < kStudents; ++i) students.push_back(&AddStudent(scene, seats, seats[i * 4]));
    Time::SetScale(float(state.range(0)));
    runtime.RunFrame();

    const auto first_step = Time::StepCount();
    for ([[maybe_unused]] auto _ : state) runtime.RunFrame();
    using benchmark::Counter;
    // Inverting the rate gives time per step: 6,000 steps in 3 seconds come out as 0.0005 seconds
    // each. At a higher time scale a frame can hold many steps, so frame time alone would not
    // compare.
    state.counters["step"] = Counter(double(Time::StepCount() - first_step), Counter::kIsRate | Counter::kInvert);

    // From here on nobody picks a new seat, so each student finishes the current walk and stays
    // there.
    for (Wanderer* student : students) student->Restless = false;
    Time::SetScale(25);
    std::vector<Bounds> walls;
    for (const BoxCollider* box : scene.FindAll<BoxCollider>()) {
        if (!box->IsTrigger()) walls.push_back(box->WorldBounds());
    }
    bool in_wall = false;
    // The limit is in game time, which the scale of 25 makes pass faster than real time.
    for (const float end = Time::Now() + kWalkSeconds; Time::Now() < end;) {
        runtime.RunFrame();
        for (const Wanderer* student : students) {
            // Checked at chest height, since feet at floor level could touch the ground's own box.
            const Vec3 chest = student->GetNode().Position() + kUp * 1.2f;
            in_wall |= std::ranges::any_of(walls, [&](const Bounds& wall) { return wall.Contains(chest); });
        }
    }
    if (in_wall) state.SkipWithError("a mover was inside a wall");
    if (!std::ranges::all_of(students, &Wanderer::IsSeated)) state.SkipWithError("a mover is stuck");
}
BENCHMARK(HundredMoversCrossing)->Arg(1)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HundredMoversCrossing)->Arg(25)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
