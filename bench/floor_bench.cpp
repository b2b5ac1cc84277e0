/*
 * Measures the least time that a frame for a hundred people can take when Detour, Bullet and glm
 * are called directly. The game's own scene serves only to build the grounds and bake the
 * navigation mesh; its solid boxes are then copied into a separate Bullet world. In each iteration
 * the crowd is steered first, and the new positions then place the capsules, root the skeletons
 * and start the sight rays. Whoever arrives is sent to another seat, so the crowd keeps walking.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <array>
#include <memory>
#include <vector>

#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "grounds.h"

namespace zv {
namespace {

constexpr int kPeople = 100;
constexpr int kBones = 64;
constexpr float kFrame = 1.0f / 60;
constexpr float kSightRange = 10;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.6f;
constexpr float kEyeHeight = 1.5f;
constexpr float kArrived = 0.5f;

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// A skeleton at its barest: each bone's parent comes before it.
struct Skeleton {
    std::array<Vec3, kBones> Offset;
    std::array<Mat4, kBones> World;

    // Bones form a binary tree: 5 and 6 both hang from 2. A parent's index is always lower than
    // its child's.
    static int ParentOf(int bone) { return bone == 0 ? -1 : (bone - 1) / 2; }

    void Pose(const Mat4& root, float time) {
        for (int bone = 0; bone < kBones; ++bone) {
            const Quat turn = glm::angleAxis(0.3f * std::sin(time * 6 + float(bone)), Vec3(1, 0, 0));
            const Mat4 local = glm::translate(Mat4(1), Offset[bone]) * glm::mat4_cast(turn);
            // Going up through the indices, the parent's matrix is already this frame's when a
            // child reads it.
            World[bone] = (bone == 0 ? root : World[ParentOf(bone)]) * local;
        }
    }
};

/// The same school of boxes in a bare collision world.
struct BareWorld {
    // Members are destroyed in reverse order. The world points at the three above it and objects
    // point at their shapes, so each is declared after what it uses.
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<std::unique_ptr<btCollisionObject>> Objects;

    btCollisionObject& Add(std::unique_ptr<btCollisionShape> shape, Vec3 at) {
        auto& object = *Objects.emplace_back(std::make_unique<btCollisionObject>());
        object.setCollisionShape(Shapes.emplace_back(std::move(shape)).get());
        btTransform place;
        place.setIdentity();
        place.setOrigin(ToBt(at));
        object.setWorldTransform(place);
        World.addCollisionObject(&object);
        // The reference stays good as `Objects` grows, since only the owning pointers move.
        return object;
    }

    ~BareWorld() {
        // The world holds plain pointers, and the objects are destroyed before it, so they are
        // taken out first.
        for (auto& object : Objects) World.removeCollisionObject(object.get());
    }
};

/// What the game's simulation does for 100 people, done by the bare libraries in one frame: the crowd steers,
/// each skeleton of 64 bones is posed, each collider moves and each casts one sight ray. It is the floor that the
/// game's own frame is measured against.
void FloorForHundredPeople(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path()});
    Scene& scene = runtime.GetScene();
    const std::vector<Vec3> seats = BuildGrounds(scene);
    Navigation& navigation = Navigation::Of(scene);
    navigation.Load(BakeNavMesh(scene));

    BareWorld bare;
    for (const BoxCollider* box : scene.FindAll<BoxCollider>()) {
        // Triggers and zones would stop the sight rays here, so only solid boxes are copied.
        if (box->IsTrigger() || box->IsZone()) continue;
        const Bounds bounds = box->WorldBounds();
        // The copy is aligned to the axes, as it is made from world bounds and gets no rotation.
        bare.Add(std::make_unique<btBoxShape>(ToBt(bounds.Extents())), bounds.Center());
    }

    // Detour's crowd wants a mesh it may change; it only reads this one.
    auto* mesh = const_cast<dtNavMesh*>(navigation.Mesh().Query()->getAttachedNavMesh());
    // Detour allocates the crowd, so Detour's own function has to free it.
    const std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(kPeople, kRadius, mesh);
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    // Agents use slot 0, because the zeroed `params` below leave their avoidance type at 0.
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    dtCrowdAgentParams params{};
    params.radius = kRadius;
    params.height = kHeight;
    params.maxAcceleration = 8;
    params.maxSpeed = 1.4f;
    params.collisionQueryRange = kRadius * 12;
    params.pathOptimizationRange = kRadius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;

    const dtNavMeshQuery& query = *crowd->getNavMeshQuery();
    const dtQueryFilter& filter = *crowd->getFilter(0);
    // Half sizes of the box searched around a goal: 2 to each side, 4 up and down.
    const float reach[3] = {2, 4, 2};
    const auto send = [&](int person, int trip) {
        // Spreads people and trips over the seats: person 3 on trip 2 takes 21 + 26 = 47, modulo
        // the number of seats. There must be at least one seat.
        const Vec3 goal = seats[(person * 7 + trip * 13) % seats.size()];
        dtPolyRef polygon = 0;
        Vec3 nearest;
        query.findNearestPoly(&goal.x, reach, &filter, &polygon, &nearest.x);
        crowd->requestMoveTarget(person, polygon, &nearest.x);
    };
    std::vector<Skeleton> skeletons(kPeople);
    std::vector<btCollisionObject*> bodies;
    std::vector<int> trips(kPeople, 0);
    for (int person = 0; person < kPeople; ++person) {
        const Vec3 seat = seats[person * 4 % seats.size()];
        // A new crowd hands out its slots in order, so agent `person` is also the index into
        // `bodies`, `skeletons` and `trips`.
        crowd->addAgent(&seat.x, &params);
        send(person, 0);
        // Bullet's capsule height leaves out the caps: 1.6 - 0.6 = 1.0 between the centres, plus
        // 0.3 at each end.
        bodies.push_back(&bare.Add(std::make_unique<btCapsuleShape>(kRadius, kHeight - 2 * kRadius), seat));
        for (int bone = 0; bone < kBones; ++bone) skeletons[person].Offset[bone] = Vec3(0, 0.05f, 0.01f * (bone % 3));
    }

    float time = 0;
    for (auto _ : state) {
        time += kFrame;
        crowd->update(kFrame, nullptr);
        for (int person = 0; person < kPeople; ++person) {
            const dtCrowdAgent& agent = *crowd->getAgent(person);
            const Vec3 feet(agent.npos[0], agent.npos[1], agent.npos[2]);
            btTransform place;
            place.setIdentity();
            // A capsule's origin is its middle, hence half the height above the feet.
            place.setOrigin(ToBt(feet + kUp * (kHeight / 2)));
            bodies[person]->setWorldTransform(place);
            // Moving an object does not refresh its box in the broadphase; without this, rays
            // would be tested against where it used to be.
            bare.World.updateSingleAabb(bodies[person]);

            skeletons[person].Pose(glm::translate(Mat4(1), feet), time);
            benchmark::DoNotOptimize(skeletons[person].World[kBones - 1]);

            const Vec3 heading(agent.vel[0], 0, agent.vel[2]);
            // Someone standing still has no direction to normalise and looks along `kForward`.
            const Vec3 facing = Length(heading) > 0 ? Normalized(heading) : kForward;
            const Vec3 eye = feet + kUp * kEyeHeight;
            btCollisionWorld::ClosestRayResultCallback sight(ToBt(eye), ToBt(eye + facing * kSightRange));
            bare.World.rayTest(sight.m_rayFromWorld, sight.m_rayToWorld, sight);
            benchmark::DoNotOptimize(sight.m_closestHitFraction);

            const Vec3 target(agent.targetPos[0], agent.targetPos[1], agent.targetPos[2]);
            // The count goes up before it is used, so trip 0 is the one given at set-up.
            if (Distance(feet, target) < kArrived) send(person, ++trips[person]);
        }
    }
}
BENCHMARK(FloorForHundredPeople)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
