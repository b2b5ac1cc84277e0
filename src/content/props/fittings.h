#pragma once

#include "content/props/paints.h"
#include "content/props/set_piece.h"

/// What hangs on walls, stands in corners or is plumbed in.
namespace zv::props {

/// The picture "school/NAME" on a wall, framed unless `frame` is 0.
SetPiece Picture(std::string_view name, Vec2 size, uint32_t frame = 0);
/// One of the pictures of a sheet that holds four by two, counted along its rows.
SetPiece SheetPicture(std::string_view sheet, int index, Vec2 size, uint32_t frame = 0);
SetPiece Poster(int index);
SetPiece Painting(int index, float width = 1.2f);
SetPiece Blackboard(std::string_view chalk = "chalk_lesson", float width = 4.4f);
SetPiece NoticeBoard();
SetPiece WallClock(float radius = 0.24f);
SetPiece Mirror(float width);
/// A pleated cloth hanging down from its origin.
SetPiece Drape(uint32_t cloth, float width, float drop);
/// A string of pennants, sagging between its ends.
SetPiece Bunting(float length);
/// A swallow-tailed banner with a flower on it, hanging down from its origin.
SetPiece Banner(uint32_t cloth);
SetPiece WallBars();

SetPiece Rug(float width, float depth, uint32_t middle, uint32_t border = paint::kPaper);
SetPiece PottedPlant();
SetPiece FlowerVase(uint32_t petals = paint::kChalk);
SetPiece Bin(uint32_t body = paint::kTeal);
SetPiece Extinguisher();
SetPiece VendingMachine(uint32_t body = paint::kVermilion);
SetPiece UmbrellaStand();
SetPiece TrophyCase();
SetPiece Brooms();
SetPiece StepLadder();

/// A steel trough with a row of taps.
SetPiece Sink(int taps);
SetPiece Toilet();
SetPiece Stove();
SetPiece Refrigerator();

}  // namespace zv::props
