#pragma once

#include <memory>
#include <string_view>

#include "modding/script/fwd.h"

namespace zv {

class Animation;
class Node;
class StudentScript;
class Texture;

// What the protagonist's and the students' words share: hanging things on a figure, and clips.

/// Fails the line unless `node` can hang under `parent`: never under itself or anything below it.
void CheckCanHang(const Node& node, const Node& parent);
/// Makes `node` a child of `parent` without keeping its world placement; a parent cycle fails the line.
void HangUnder(Node& node, Node& parent);
/// The student's head bone; the line fails where it has none.
Node& HeadOf(StudentScript& student);

/// The animation on the object, or else the first one below it; the line fails where there is none.
Animation& AnimationOn(Node& node);
/// 0 plays once, 1 loops, any other value ping-pongs. The mode field is read once for each test, as scripts expect
/// of a '?' field.
void SetWrapByMode(Animation& animation, std::string_view clip, const ScriptLine& line, size_t mode_field);
/// Clip a plays clip b's motion from now on. b is looked up first, so a stays as it was when b is missing.
void ReplaceClip(Animation& animation, std::string_view a, std::string_view b);
/// Every clip of `from`, each under its own name.
void AddClipsOf(Animation& to, Animation& from);
/// The clips of every delinquent.
void AddDelinquentClips(const ScriptLine& line, Animation& to);
/// The clips of the pickpocket minigame's object, then of the script's asset objects; a missing one fails the line
/// after those already added.
void AddMinigameAndAssetClips(const ScriptLine& line, Animation& to);

/// The pictures that the script has opened; the line fails while there is none.
const std::shared_ptr<Texture>& OpenedTexture(const ScriptLine& line);
const std::shared_ptr<Texture>& OpenedTexture2(const ScriptLine& line);

}  // namespace zv
