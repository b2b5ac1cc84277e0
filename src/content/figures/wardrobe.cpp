/*
 * Turns an outfit and a wearer into a body's mesh, its textures and the roles of its material
 * slots. SlotsOf settles which slot shows clothes, hands and face, OutfitMesh goes through Memo
 * with the outfit and wearer as its key, and Dress brings both together on a renderer. The plural
 * functions gather the same items into arrays that are looked up by number.
 */
#include "content/figures/wardrobe.h"

#include "content/figures/body.h"
#include "content/figures/memo.h"
#include "engine/render/renderer.h"

namespace zv {
namespace {

template <class Make>
auto ByUniformNumber(Make make) {
    // Seeding the list before the loop shifts the enum by one: Uniform1, at i = 0, lands at index
    // 1 and Uniform6, at i = 5, at index 6. This relies on the uniforms being the first values of
    // Outfit.
    Array<decltype(make(Outfit::Uniform1))> list = {make(Outfit::Uniform1)};
    for (int i = 0; i < kUniformCount; ++i) list.Add(make(static_cast<Outfit>(i)));
    return list;
}

// Equal numbers mean that one material serves both parts: {0, 1, 1} shows hands and face from slot
// 1, while {1, 1, 0} leaves the hands to the clothes slot.
BodySlots BoysSlots(Outfit outfit) {
    switch (outfit) {
        case Outfit::Uniform1:
            return {1, 0, 2};
        case Outfit::Uniform2:
        case Outfit::Uniform3:
            return {0, 2, 1};
        case Outfit::Uniform4:
        case Outfit::Uniform5:
        case Outfit::Uniform6:
            return {2, 1, 0};
        case Outfit::JudoGi:
            return {0, 1, 1};
        case Outfit::Costume:
            return {1, 1, 0};
        default:
            return {0, 2, 2};
    }
}

}  // namespace

BodySlots SlotsOf(Outfit outfit, Wearer wearer) {
    if (wearer == Wearer::Boy) return BoysSlots(outfit);
    if (outfit == Outfit::Costume) return {1, 1, 0};
    if (outfit == Outfit::Robe || outfit == Outfit::Coach) return {1, 0, 0};
    if (outfit == Outfit::Teacher) return {0, 1, 1};
    // Her gloves are a texture on one slot, which must hold her hands and leave her shoes alone.
    if (wearer == Wearer::Protagonist) return outfit == Outfit::Uniform1 ? BodySlots{0, 1, 2} : BodySlots{1, 0, 2};
    // A slot left empty saves a draw call.
    return {0, 2, 2};
}

MeshPtr OutfitMesh(Outfit outfit, Wearer wearer) {
    return Memo([&] { return BuildBodyMesh(outfit, wearer); }, outfit, wearer);
}

Array<MeshPtr> UniformMeshes(Wearer wearer) {
    return ByUniformNumber([&](Outfit outfit) { return OutfitMesh(outfit, wearer); });
}

Array<TexturePtr> UniformTextures(Wearer wearer, Footwear footwear, Styling styling) {
    return ByUniformNumber([&](Outfit outfit) { return OutfitTexture(outfit, wearer, footwear, styling); });
}

Array<TexturePtr> SkinTextures(bool drained) {
    Array<TexturePtr> textures;
    for (int tone = 0; tone < kSkinToneCount; ++tone) textures.Add(SkinTexture(tone, drained));
    return textures;
}

void Dress(Renderer& body, Outfit outfit, Wearer wearer, int skin_tone, Footwear footwear) {
    const BodySlots slots = SlotsOf(outfit, wearer);
    body.SetMesh(OutfitMesh(outfit, wearer));
    // Fill first, overwrite after: with slots {0, 2, 2} the face then replaces the outfit in slot
    // 2. The other way round, this loop would wipe the skin away.
    for (Material& material : body.Materials) material.MainTexture = OutfitTexture(outfit, wearer, footwear);
    body.Materials[slots.Face].MainTexture = SkinTexture(skin_tone);
    if (slots.Hands != slots.Clothes) body.Materials[slots.Hands].MainTexture = SkinTexture(skin_tone);
}

}  // namespace zv
