/*
 * Reads the list of sprites from a text file at the first lookup and answers by name from memory
 * after that. Without the file the catalog is empty and every lookup gives null.
 */
#include "engine/ui/sprite_catalog.h"

#include <map>
#include <sstream>

#include "engine/storage/assets.h"

namespace zv {
namespace {

const std::string kFolder = "art/ui/";

using Catalog = std::map<std::string, SpriteInfo, std::less<>>;

Catalog ReadCatalog() {
    Catalog catalog;
    std::istringstream lines(Assets::Read(kFolder + "sprites.txt").value_or(""));
    std::string name, path;
    int width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
    // Fields are split at blanks, so names and paths can't contain any. Reading ends at the first
    // entry that doesn't parse, and a repeated name replaces the earlier one.
    while (lines >> name >> path >> width >> height >> left >> top >> right >> bottom) {
        catalog[name] = {kFolder + path, {width, height}, {left, bottom}, {right, top}};
    }
    return catalog;
}

}  // namespace

const SpriteInfo* FindSprite(std::string_view name) {
    static const Catalog catalog = ReadCatalog();
    const auto found = catalog.find(name);
    return found == catalog.end() ? nullptr : &found->second;
}

}  // namespace zv
