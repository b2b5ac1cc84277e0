#include "content/mission/mission_tables.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "modes/mission/mission_mode_menu_script.h"

namespace zv {
namespace {

// By condition code, from 1. The first three are followed by the name of what is required.
constexpr const char* kConditionTexts[] = {
    "Kill with the",
    "Wear",
    "Dispose of the body by",
    "Harm nobody but the target.",
    "Let nobody see a murder.",
    "Let nobody find a corpse.",
    "Leave no murder weapon behind.",
    "Leave no blood behind.",
    "Finish within five minutes.",
    "Stay above suspicion.",
    "Avoid the security cameras.",
    "Carry no metal past the detectors.",
    "Nobody will talk to you.",
    "Steal the documents from the safe.",
};

// By the school's weapon ids. Eleven is never asked for, but keeps its place.
constexpr const char* kWeaponNames[] = {
    "Kitchen Knife", "Katana",       "Syringe", "Craft Knife",  "Pair of Shears", "Screwdriver", "Circular Saw",
    "Ritual Knife",  "Baseball Bat", "Shovel",  "Cyborg Sword", "Dumbbell",       "Wood Axe",    "Heart Wand",
};

// By what she wears, from the uniform on.
constexpr const char* kClothingNames[] = {
    "the school uniform", "swimwear", "gym clothes", "an apron", "a judo gi",
};

// Incinerator, wood chipper, garden hole.
constexpr const char* kDisposalNames[] = {
    "burning it",
    "feeding it to the wood chipper",
    "burying it in the garden",
};

template <size_t N>
Array<std::string> FromOne(const char* const (&names)[N]) {
    Array<std::string> list{""};
    for (const char* name : names) list.Add(name);
    return list;
}

}  // namespace

void FillMissionTables(MissionModeMenuScript& menu) {
    menu.ConditionDescs = FromOne(kConditionTexts);
    menu.ConditionIcons = {nullptr};
    for (int code = 1; code <= kConditionCount; ++code)
        menu.ConditionIcons.Add(Texture::Named(fmt::format("mission/condition-{}", code)));
    menu.WeaponNames = FromOne(kWeaponNames);
    menu.ClothingNames = FromOne(kClothingNames);
    menu.DisposalNames = FromOne(kDisposalNames);
    menu.NemesisGraphic = Texture::Named("mission/nemesis");
    menu.BlankPortrait = Texture::Named("phone/portrait-blank");
}

}  // namespace zv
