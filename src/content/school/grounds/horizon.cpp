/*
 * Surrounds the grounds with a ring of houses and, behind it, a ring of hills, with shadows turned
 * off for both. Ten house models are built once and shared round the ring.
 */
#include "content/school/grounds/outside.h"
#include "engine/render/renderer.h"

namespace zv::school {

using namespace props;

void BuildHorizon(Site site) {
    constexpr int kHouses = 84, kHills = 22;
    const Vec3 middle = kGrounds.Middle();
    Pave(site, kGrass, {-320, -320, 320, -126}, kTownY);

    Site town = site.Within("Town");
    site.Name("Background", town.Root());
    std::vector<SetPiece> houses;
    for (int variant = 0; variant < 10; ++variant) houses.push_back(TownHouse(variant));
    for (int n = 0; n < kHouses; ++n) {
        const float bearing = n * 360.0f / kHouses;
        const Vec3 out = Euler(0, bearing, 0) * kForward;
        // The ring is an ellipse, 135 m by 170 m, with odd houses set 16 percent further out to
        // form a second row.
        Vec3 foot = middle + out * Vec3(135, 0, 170) * (1 + n % 2 * 0.16f + Scatter(n) * 0.08f);
        if (foot.z < 0 && std::abs(foot.x) < 22) continue;
        foot.y = kTownY * InverseLerp(kBrowZ, -126, foot.z);
        // Rounding keeps the houses square to the compass while they roughly face the school: a
        // bearing of 100 becomes 90, plus 180.
        town.Put(houses[n * 7 % houses.size()], foot, std::round(bearing / 90) * 90 + 180)
            .Get<Renderer>()
            ->CastShadows = false;
    }
    for (int n = 0; n < kHills; ++n) {
        const float height = 22 + Scatter(n) * 30;
        MeshBuilder b;
        b.Flat().Paint(n % 2 ? 0x86B49A : 0x9CC2A8);
        b.Lathe({}, {{62, kTownY}, {40, height * 0.55f}, {16, height * 0.92f}, {0, height}}, 7);
        const Vec3 foot = middle + Euler(0, n * 360.0f / kHills, 0) * kForward * (275.0f + n % 2 * 22);
        town.Put(Finish(b, "Far Hill").Within(600), foot, n * 40).Get<Renderer>()->CastShadows = false;
    }
}

}  // namespace zv::school
