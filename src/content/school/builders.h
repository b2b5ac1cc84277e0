#pragma once

#include "content/school/site.h"

/// The stages in which the school is built, in their order.
namespace zv::school {

/// Floors, ceilings, walls and windows.
void BuildShell(Site site);
void BuildDoors(Site site);
void Furnish(RoomSite& room);
void DressCorridors(Site site);
void BuildRoof(Site site);
void BuildFacades(Site site);
void BuildCourtyard(Site site);
void BuildGrounds(Site site);
void BuildGate(Site site);
void BuildGardens(Site site);
void BuildSportsGrounds(Site site);
void BuildHorizon(Site site);
void LaySpots(Site site);

/// Hangs a door in a doorway and lists it. `site` may be anywhere: the doorway is in the world.
Node& AddDoor(Site& site, const Doorway& doorway);
/// A straight flight that rises from the origin of `site` along its +z.
void AddFlight(Site site, float width, float run, float rise);

}  // namespace zv::school
