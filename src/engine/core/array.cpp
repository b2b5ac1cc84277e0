/*
 * Keeps the throw out of the header, which so needs no diagnostics.h.
 */
#include "engine/core/array.h"

#include "engine/core/diagnostics.h"

namespace zv {

void ThrowBadIndex(int index, int size) {
    throw Error("index {} is outside an array of {}", index, size);
}

}  // namespace zv
