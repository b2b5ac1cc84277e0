#pragma once

// One frame of each action that she plays out while she can't move, for the one list that runs them in order.

#include "player/fwd.h"

namespace zv::busy {

// With bodies and crime.
void FeedIncinerator(ZelvireScript& zelvire);
void FeedChipper(ZelvireScript& zelvire);
void FillCase(ZelvireScript& zelvire);
void Struggle(ZelvireScript& zelvire);
void Lift(ZelvireScript& zelvire);
void DropFromRoof(ZelvireScript& zelvire);
void Dismember(ZelvireScript& zelvire);
void Stagger(ZelvireScript& zelvire);
void LieStruckDown(ZelvireScript& zelvire);
void SquirmWhenCaught(ZelvireScript& zelvire);

// Chores.
void Dip(ZelvireScript& zelvire);
void Pour(ZelvireScript& zelvire);
void MoveDumpster(ZelvireScript& zelvire);
void DropBucket(ZelvireScript& zelvire);
void FlickMatch(ZelvireScript& zelvire);
void Rummage(ZelvireScript& zelvire);

}  // namespace zv::busy
