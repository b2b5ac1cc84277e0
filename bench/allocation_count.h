#pragma once

namespace zv::bench {

/// Allocations counted while `Start` is in force, split by whether the graphics driver made them (any frame of the
/// allocating call inside a library of the driver's) or the game and the libraries it calls.
struct AllocationCount {
    long Game = 0;
    long Driver = 0;
};

/// Notes the driver's libraries, loaded by now, and starts counting afresh, keeping the ways in which the game
/// allocates, or else the driver.
void StartCountingAllocations(bool keep_driver = false);
AllocationCount StopCountingAllocations();

/// Writes each of the first ways of allocating that were kept, with its count, as library and offset, for `addr2line`.
void PrintKeptAllocations(int most);

}  // namespace zv::bench
