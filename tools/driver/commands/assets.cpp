// Whether the game has an asset of a name, before anything asks for it in play.

#include "driver/registry.h"
#include "engine/animation/clip_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/sprite_catalog.h"

namespace zv {
namespace {

const Keyword<Condition> kClip("clip", [](Words& words) -> Condition {
    return [name = words.Text()](Driver&) { return ClipLibrary::Shared().Find(name) != nullptr; };
});

const Keyword<Condition> kSound("sound", [](Words& words) -> Condition {
    return [name = words.Text()](Driver&) { return AudioClip::Exists(name); };
});

const Keyword<Condition> kSprite("sprite", [](Words& words) -> Condition {
    return [name = words.Text()](Driver&) { return FindSprite(name) != nullptr; };
});

}  // namespace
}  // namespace zv
