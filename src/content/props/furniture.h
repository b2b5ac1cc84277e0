#pragma once

#include "content/props/paints.h"
#include "content/props/set_piece.h"

/// Things to sit on, work at and keep things in.
namespace zv::props {

inline constexpr float kSeatHeight = 0.43f;
inline constexpr float kTableHeight = 0.76f;
inline constexpr float kCounterHeight = 0.9f;

/// Whoever uses a desk sits on its +z side.
SetPiece SchoolDesk();
SetPiece OfficeDesk(uint32_t top = paint::kPaleWood, uint32_t body = paint::kSteel, float width = 1.5f);
SetPiece Lectern();
SetPiece Table(float width, float depth, uint32_t top = paint::kPaleWood, float height = kTableHeight);
SetPiece RoundTable(float radius, uint32_t top = paint::kPaleWood, float height = kTableHeight);
/// A worktop over cupboards.
SetPiece Counter(float width, float depth, uint32_t body, uint32_t top = paint::kChalk, float height = kCounterHeight);

SetPiece Chair(uint32_t seat = 0xF3D9A8);
SetPiece OfficeChair(uint32_t cloth = paint::kNavy);
SetPiece Stool(uint32_t seat = paint::kWood, float height = kSeatHeight);
SetPiece Bench(int seats, float height = kSeatHeight);
SetPiece ParkBench(int seats, float height = kSeatHeight);
SetPiece Sofa(int seats, uint32_t cloth);
SetPiece Cushion(uint32_t cloth, float thickness = 0.07f);
SetPiece Bed(uint32_t blanket = paint::kSky);

SetPiece Bookcase(float width = 1.8f, uint32_t wood = paint::kWood);
/// Open shelves full of boxes and jars; each `variant` holds other ones.
SetPiece Shelves(int variant = 0, uint32_t frame = paint::kSteel);
SetPiece Cabinet(uint32_t body = paint::kSteel, float width = 1.2f, float height = 1.9f);
SetPiece FilingCabinet();
/// Pigeon-holes with satchels in some of them.
SetPiece Cubbies(int columns);
SetPiece Cartons();
SetPiece FoldingScreen(uint32_t cloth);

}  // namespace zv::props
