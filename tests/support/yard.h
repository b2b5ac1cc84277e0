#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

/// Building blocks of colliders, for tests and benchmarks of things that move about.
namespace zv::yard {

inline constexpr float kFloorHeight = 4;
inline constexpr float kDoorWidth = 1;

inline BoxCollider& Block(Scene& scene, Vec3 min, Vec3 max) {
    return scene.NewNode("Block", (min + max) / 2.0f).Add<BoxCollider>(max - min);
}

/// As large as the school's, since size is what rounding errors grow with. Its top is at height 0.
inline BoxCollider& Ground(Scene& scene) {
    return Block(scene, {-125, -1, -100}, {125, 0, 200});
}

/// A wall along x, from `left` to `right`, with a doorway whose middle is at `door`.
inline void WallWithDoor(Scene& scene, float left, float right, Vec3 door) {
    Block(scene, {left, door.y, door.z - 0.1f}, door + Vec3(-kDoorWidth / 2, 3.8f, 0.1f));
    Block(scene, door + Vec3(kDoorWidth / 2, 0, -0.1f), {right, door.y + 3.8f, door.z + 0.1f});
    Block(scene, door + Vec3(-kDoorWidth / 2, 2.2f, -0.1f), door + Vec3(kDoorWidth / 2, 3.8f, 0.1f));
}

/// Twenty steps that rise one floor over 6 m along z from `foot`.
inline void Steps(Scene& scene, Vec3 foot, float width = 2) {
    for (int n = 0; n < 20; ++n) {
        const float step = static_cast<float>(n);
        Block(scene, foot + Vec3(-width / 2, step * 0.2f - 0.2f, step * 0.3f),
              foot + Vec3(width / 2, step * 0.2f + 0.2f, step * 0.3f + 0.3f));
    }
}

/// The same rise as one slope of triangles.
inline void Ramp(Scene& scene, Vec3 foot, float width = 2, float run = 6) {
    const float x = width / 2;
    scene.NewNode("Ramp", foot)
        .Add<MeshCollider>(std::vector<Vec3>{{-x, 0, 0}, {x, 0, 0}, {x, kFloorHeight, run}, {-x, kFloorHeight, run}},
                           std::vector<int>{0, 2, 1, 0, 3, 2});
}

/// A building of three floors and a roof: on each floor a corridor with furnished classrooms on one side, and stairs
/// at both ends. Returns every seat.
inline std::vector<Vec3> Schoolhouse(Scene& scene, int rooms) {
    std::vector<Vec3> seats;
    const float width = 10.0f * static_cast<float>(rooms);
    for (int floor = 0; floor < 3; ++floor) {
        const float y = kFloorHeight * static_cast<float>(floor);
        Block(scene, {0, y + 3.8f, -3}, {width, y + 4, 10});
        Block(scene, {0, y, 9.9f}, {width, y + 3.8f, 10.1f});
        Block(scene, {width - 0.1f, y, 0}, {width + 0.1f, y + 3.8f, 10});
        // Each flight has its own place outside the corridor, with a gangway from the floor below to its foot.
        for (const bool steps : {true, false}) {
            const float x = steps ? 2.0f + 5 * floor : width - 2 - 5 * floor;
            steps ? Steps(scene, {x, y, -9}) : Ramp(scene, {x, y, -9});
            if (floor == 0) continue;
            Block(scene, {x - 3, y - 0.2f, -11}, {x + 3, y, -9});
            Block(scene, {x + (steps ? -3 : 1.2f), y - 0.2f, -9}, {x + (steps ? -1.2f : 3), y, -3});
        }
        for (int room = 0; room < rooms; ++room) {
            const float left = 10.0f * static_cast<float>(room);
            WallWithDoor(scene, left, left + 10, {left + 2.03f, y, 0});
            Block(scene, {left - 0.1f, y, 0}, {left + 0.1f, y + 3.8f, 10});
            for (int desk = 0; desk < 15; ++desk) {
                const int row = desk / 5, column = desk % 5;
                const Vec3 seat(left + 1.7f + 1.6f * column, y, 3 + 2.0f * row);
                Block(scene, seat + Vec3(-0.2f, 0, -0.2f), seat + Vec3(0.2f, 0.43f, 0.2f));
                Block(scene, seat + Vec3(-0.35f, 0, 0.24f), seat + Vec3(0.35f, 0.76f, 0.74f));
                seats.push_back(seat);
            }
        }
    }
    return seats;
}

}  // namespace zv::yard
