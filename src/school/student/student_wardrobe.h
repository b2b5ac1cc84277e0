#pragma once

#include <memory>

#include "engine/render/fwd.h"

namespace zv {

class Mesh;

/// A whole body's clothes. The texture goes on every slot but those that show skin.
struct StudentOutfit {
    std::shared_ptr<const zv::Mesh> Mesh;
    std::shared_ptr<zv::Texture> Texture;
    int FaceSlot = 0;
    int HandsSlot = 0;
};

/// What all the girls, or all the boys, can change into or be covered in, their uniforms aside.
struct StudentWardrobe {
    StudentOutfit Robe, SchoolSwimsuit, GymUniform, JudoGi, Costume;
    std::shared_ptr<Texture> GymSocksTexture;
    std::shared_ptr<Texture> WaterTexture, BloodTexture, GasTexture;
    std::shared_ptr<Texture> RedBookTexture, RinakaPhoneTexture;
    /// The giants' full-cover suit, which the giant egg puts on the students.
    StudentOutfit Titan;
};

}  // namespace zv
