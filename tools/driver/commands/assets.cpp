// Whether the game has an asset of a name, before anything asks for it in play, or a file in the asset folder.

#include "engine/storage/assets.h"
#include "driver/registry.h"
#include "engine/animation/clip_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/image.h"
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

// `file "PATH" [WIDTHxHEIGHT]`: the asset folder has that file, and a picture of that size if one is given.
const Keyword<Condition> kFile("file", [](Words& words) -> Condition {
    std::string path = words.Text();
    std::optional<glm::ivec2> size;
    if (words.Left() > 0) {
        const std::string text = words.Text();
        int width = 0, height = 0;
        if (std::sscanf(text.c_str(), "%dx%d", &width, &height) != 2) throw ScriptError("a size is WIDTHxHEIGHT");
        size = glm::ivec2(width, height);
    }
    return [path = std::move(path), size](Driver&) {
        if (!size) return Assets::Exists(path);
        const std::optional<Image> picture = Image::Load(path);
        return picture && picture->Width() == size->x && picture->Height() == size->y;
    };
});

}  // namespace
}  // namespace zv
