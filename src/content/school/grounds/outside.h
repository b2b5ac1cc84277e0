#pragma once

#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "content/school/builders.h"
#include "content/school/finishes.h"
#include "school/grounds.h"

/// What the parts of the grounds share.
namespace zv::school {

/// Everything inside the boundary wall.
inline constexpr Plot kGrounds{-92, kGateZ, 80, 126};
/// The street ends here, and the road runs downhill.
inline constexpr float kBrowZ = kSouthEdgeZ;
inline constexpr float kTownY = -5;
/// Ground coverings lie a little apart, under the height that people walk at.
inline constexpr float kGrassY = -0.024f;
inline constexpr float kPathY = -0.008f;

void Pave(Site& site, const Surface& surface, const Plot& plot, float y = kPathY);
/// Paving with a flush stone edging, which gives way wherever another path joins it.
void Path(Site& site, const Surface& surface, const Plot& plot, float y = kPathY);
/// The shops outside the gate, and the road down to the town.
void BuildStreet(Site& site);
/// A plastered wall with a coping, along x or z.
void GardenWall(Site& site, Vec3 from, Vec3 to, float height);
/// Posts and rails from the origin of `site` along its x, as a solid.
void Railing(Site site, float length, float height = 1.1f);
/// The same between two points.
void Railing(Site& site, Vec3 from, Vec3 to, float height = 1.1f);
/// Plants a tree, turned and sized by its place so that no two look alike.
Node& Plant(Site& site, const SetPiece& tree, At at, float scale = 1);

}  // namespace zv::school
