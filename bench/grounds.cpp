/*
 * Lays out the physics scene that other benchmarks share: a yard with a schoolhouse of ten rooms,
 * loose boxes strewn at random, and zones that count who enters them.
 */
#include "grounds.h"

#include "engine/physics/physics.h"
#include "engine/scripting.h"
#include "support/yard.h"

namespace zv {
namespace {

constexpr int kRooms = 10;
constexpr int kLooseBoxes = 2800;
constexpr int kZones = 300;

class Doorman : public Behaviour {
public:
    int Visitors = 0;

    void OnTriggerEnter(Collider&) override { ++Visitors; }
};

}  // namespace

std::vector<Vec3> BuildGrounds(Scene& scene) {
    yard::Ground(scene);
    std::vector<Vec3> seats = yard::Schoolhouse(scene, kRooms);
    for (int i = 0; i < kLooseBoxes; ++i) {
        const Vec3 corner(Random::Range(-60.0f, 100.0f), 0, Random::Range(15.0f, 100.0f));
        yard::Block(scene, corner, corner + Vec3(0.6f, 1, 0.6f));
    }
    for (int i = 0; i < kZones; ++i) {
        // Three zones share each x, one per floor: 7 stands at x 2 on level 1 and z 0, while 8
        // stands at x 2 on level 2 and z 5.
        Node& zone = scene.NewNode("Zone", Vec3(i / 3, 1 + yard::kFloorHeight * (i % 3), i % 2 ? 0 : 5));
        zone.Add<BoxCollider>(Vec3(1.5f, 2, 2)).AsZone();
        zone.Add<Doorman>();
    }
    return seats;
}

}  // namespace zv
