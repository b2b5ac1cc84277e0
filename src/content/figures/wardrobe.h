#pragma once

#include <memory>
#include <string_view>

#include "engine/core/array.h"

namespace zv {

class Mesh;
class Renderer;
class Texture;
using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

/// An outfit is the whole body: there is nothing beneath it.
enum class Outfit {
    Uniform1,
    Uniform2,
    Uniform3,
    Uniform4,
    Uniform5,
    Uniform6,
    Robe,
    Swimsuit,
    Gym,
    JudoGi,
    Apron,
    LabCoat,
    Pajamas,
    Teacher,
    Coach,
    Nurse,
    Costume,
    Suit,
    Police,
};
inline constexpr int kUniformCount = 6;
inline constexpr int kOutfitCount = static_cast<int>(Outfit::Police) + 1;

/// Decides the cut and the material slots. Women on the staff wear the girls' cut, men the boys'.
enum class Wearer { Girl, Boy, Protagonist };

enum class Footwear { Indoor, Outdoor, Socks };

/// Variations on the girls' uniforms. `Gloved` shows on the protagonist's meshes only; `Hunter` is the mission
/// nemesis's own.
enum class Styling { Plain, Ganguro, Occult, Gloved, Hunter };

/// Skin tones run from 0: fair, then 1 to 5 from light to dark, 6 tanned, 7 pale.
inline constexpr int kSkinToneCount = 8;

/// Which material slot shows what. Every slot but `Face` and a boy's `Hands` takes the outfit's texture.
struct BodySlots {
    int Clothes, Hands, Face;
};
BodySlots SlotsOf(Outfit outfit, Wearer wearer);

// Meshes and textures are made on first use and shared.
MeshPtr OutfitMesh(Outfit outfit, Wearer wearer);
TexturePtr OutfitTexture(Outfit outfit, Wearer wearer, Footwear footwear = Footwear::Indoor,
                         Styling styling = Styling::Plain);
/// Serves as face texture and as skin texture. Drained, it is paler and has no pink in the cheeks.
TexturePtr SkinTexture(int tone, bool drained = false);
/// The overlay for that name of stockings; none for an unknown name.
TexturePtr StockingsTexture(std::string_view name);

/// Lists by uniform number, 1 to 6. Entry 0, the number before one is chosen, repeats the first.
Array<MeshPtr> UniformMeshes(Wearer wearer);
Array<TexturePtr> UniformTextures(Wearer wearer, Footwear footwear, Styling styling = Styling::Plain);
Array<TexturePtr> SkinTextures(bool drained = false);

/// Puts an outfit's mesh and textures on a body.
void Dress(Renderer& body, Outfit outfit, Wearer wearer, int skin_tone = 0, Footwear footwear = Footwear::Indoor);

}  // namespace zv
