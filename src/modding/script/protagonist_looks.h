/*
 * Declares the handlers for the protagonist's looks, which the table in protagonist_words.cpp ties
 * to their script words; each takes the script line and answers with a LineEnd.
 */
#pragma once

#include "modding/script/fwd.h"

namespace zv {

// A scoped enum has int beneath it by default, so this declaration is enough to return one by
// value without its list of values.
enum class LineEnd;

/// The protagonist's words for hair, body and textures.
namespace zel_words {

LineEnd ZelHair(ScriptLine& line);
LineEnd HairToZel(ScriptLine& line);
LineEnd HairToZel2(ScriptLine& line);
LineEnd DeliZelHair(ScriptLine& line);
LineEnd LayerToZel(ScriptLine& line);
LineEnd ZelSetUniform(ScriptLine& line);
LineEnd ZelUniformTex(ScriptLine& line);
LineEnd ZelCasualTex(ScriptLine& line);
LineEnd ZelFaceTex(ScriptLine& line);
LineEnd ZelHairTex(ScriptLine& line);
LineEnd ZelCostume(ScriptLine& line);
LineEnd SkinMeshChange(ScriptLine& line);
LineEnd SkinMeshChange2(ScriptLine& line);
LineEnd AttachSkinnedMesh(ScriptLine& line);
LineEnd AttachSkinnedMeshWithPrefix(ScriptLine& line);

}  // namespace zel_words
}  // namespace zv
