/*
 * Ties an object in the school to the stored record of what has been collected. Its Name selects a
 * row of getter and setter functions; Start removes the object if its ID is already recorded, and
 * Update records it when the prompt fires.
 */
#include "school/props/collectible_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "state/globals/collectible_globals.h"

namespace zv {
namespace {

struct Collection {
    std::string_view Name;
    bool (*Has)(const int& id);
    void (*Store)(const int& id, const bool& collected);
};

/// In the order of CollectibleType.
constexpr Collection kCollections[] = {
    {"BasementTape", CollectibleGlobals::GetBasementTapeCollected, CollectibleGlobals::SetBasementTapeCollected},
    {"Manga", CollectibleGlobals::GetMangaCollected, CollectibleGlobals::SetMangaCollected},
    {"Tape", CollectibleGlobals::GetTapeCollected, CollectibleGlobals::SetTapeCollected},
};

const Collection& CollectionOf(CollectibleType type) {
    // The enum value is the row index, so a new type needs its row at the matching place.
    return kCollections[static_cast<int>(type)];
}

}  // namespace

CollectibleType CollectibleScript::CollectibleType() const {
    const auto known = std::ranges::find(kCollections, Name, &Collection::Name);
    // The offset into the table becomes the type: "Manga" is row 1. An unknown name is logged and
    // treated as a Tape.
    if (known != std::end(kCollections)) return static_cast<zv::CollectibleType>(known - kCollections);
    LogError("Unrecognized collectible \"{}\". ({})", Name, GetNode().Name());
    return zv::CollectibleType::Tape;
}

void CollectibleScript::Start() {
    if (CollectionOf(CollectibleType()).Has(ID)) GetNode().Destroy();
}

void CollectibleScript::Update() {
    if (!Prompt->Fired()) return;
    CollectionOf(CollectibleType()).Store(ID, true);
    PlaySound("collectible");
    GetNode().Destroy();
}

}  // namespace zv
