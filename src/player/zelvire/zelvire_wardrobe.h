#pragma once

#include <memory>

#include "engine/core/array.h"

namespace zv {

class Mesh;
class Texture;

/// She can wear the uniforms from 1 to this.
inline constexpr int kLastZelvireUniform = 5;

/// The meshes and textures that the protagonist changes between.
struct ZelvireWardrobe {
    using MeshPtr = std::shared_ptr<const Mesh>;
    using TexturePtr = std::shared_ptr<Texture>;

    /// By uniform number.
    Array<MeshPtr> Uniforms;
    Array<TexturePtr> UniformTextures, CasualTextures, GloveTextures;
    MeshPtr RobeMesh, SchoolSwimsuit, GymUniform, ApronMesh, JudoGiMesh, LabCoatMesh;
    TexturePtr RobeTexture, SwimsuitTexture, GymTexture, ApronTexture, JudoGiTexture, LabCoatTexture;
    TexturePtr FaceTexture, TextureToUse;
    /// From 1, a few spots, to 5.
    Array<TexturePtr> BloodTextures;
    TexturePtr ZelvirePhoneTexture, RivalPhoneTexture;
};

}  // namespace zv
