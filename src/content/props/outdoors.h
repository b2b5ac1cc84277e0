#pragma once

#include "content/props/paints.h"
#include "content/props/set_piece.h"

/// Plants and the furniture of gardens, streets and roofs.
namespace zv::props {

/// Each `variant` has another crown. About 6 m tall; scale the node for more.
SetPiece CherryTree(int variant = 0);
SetPiece LeafyTree(int variant = 0);
SetPiece PineTree();
SetPiece FallenPetals();
SetPiece Wildflowers(int variant = 0);
SetPiece Bush(uint32_t flowers = 0, int blooms = 36, float bloom_radius = 0.055f);
SetPiece Hedge(float length, float height = 1.1f);
SetPiece FlowerBed(float width, float depth, int variant = 0);
SetPiece VegetableBed(float width, float depth);
SetPiece Rock(int variant = 0);

SetPiece LampPost();
SetPiece StoneLantern();
/// A basin of `radius`, with two bowls above it.
SetPiece Fountain(float radius);
SetPiece FootballGoal();
SetPiece Bicycle(uint32_t frame);
SetPiece Shelter(float width, float depth, uint32_t roof = paint::kTeal);
SetPiece Scarecrow();
SetPiece WaterTank();
SetPiece AirConditioner();
SetPiece Parasol(uint32_t cloth);
SetPiece LifeguardChair();

/// A house of the town, meant to be seen from afar.
SetPiece TownHouse(int variant);

}  // namespace zv::props
