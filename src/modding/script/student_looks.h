/*
 * Declares the handlers for students' looks, so that the word table in student_words.cpp can point
 * at them; they all take the script line and return how it ended.
 */
#pragma once

#include "modding/script/fwd.h"

namespace zv {

// Declared without its values, which is enough for a return type; the underlying type is therefore
// int.
enum class LineEnd;

/// The students' words for clothes, hair, colours and textures.
namespace student_words {

LineEnd SetClothing(ScriptLine& line);
LineEnd SetUniform(ScriptLine& line);
LineEnd SetAccessory(ScriptLine& line);
LineEnd DoStudAccessory(ScriptLine& line);
LineEnd HairStyle(ScriptLine& line);
LineEnd RandStuds(ScriptLine& line);
LineEnd HairColor(ScriptLine& line);
LineEnd LeftEyeColor(ScriptLine& line);
LineEnd RightEyeColor(ScriptLine& line);
LineEnd DoStudHair(ScriptLine& line);
LineEnd DoStudHair2(ScriptLine& line);
LineEnd DoStudHair3(ScriptLine& line);
LineEnd DeliStudHair(ScriptLine& line);
LineEnd HairFromZelTo(ScriptLine& line);
LineEnd HairFromZelTo2(ScriptLine& line);
LineEnd StudCostume(ScriptLine& line);
LineEnd StudTex2(ScriptLine& line);
LineEnd StudTex3(ScriptLine& line);
LineEnd StudTex(ScriptLine& line);
LineEnd StudsTex(ScriptLine& line);

}  // namespace student_words
}  // namespace zv
