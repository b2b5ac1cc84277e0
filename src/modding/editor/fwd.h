#pragma once

namespace zv {

class qz_PoseMod;

}  // namespace zv
