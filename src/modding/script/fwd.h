#pragma once

namespace zv {

class qz_CutsceneModule;
class ScriptLine;
struct ScriptWord;

}  // namespace zv
