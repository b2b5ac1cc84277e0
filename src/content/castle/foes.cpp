#include "content/castle/castle_level.h"

namespace zv {

void AddCastleFoes(CastleLevel& /*level*/) {}

}  // namespace zv
