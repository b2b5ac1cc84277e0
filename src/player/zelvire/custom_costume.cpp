// The player's own pictures over hers.

#include <array>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/storage/assets.h"
#include "player/zelvire/zelvire_script.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

/// The body's slots: the uniform's two, then her face.
constexpr int kFaceSlot = 2;

/// The picture for the stored uniform, or none for a number that names no custom one.
const char* UniformPicture(int uniform) {
    switch (uniform) {
        case 1:
            return "CustomUniform.png";
        case 2:
            return "CustomLong.png";
        case 3:
            return "CustomSweater.png";
        case 4:
        case 5:
            return "CustomBlazer.png";
        default:
            return nullptr;
    }
}

/// Empty when the file is missing or is no picture; a player's broken picture is logged and changes nothing.
TexturePtr LoadPicture(std::string_view file) {
    std::string error;
    TexturePtr picture = Texture::Load(file, &error);
    if (!picture && Assets::Exists(file)) LogWarning("{} can't be used and changes nothing: {}", file, error);
    return picture;
}

void PaintAll(const Ref<Renderer>& renderer, const TexturePtr& picture) {
    if (!renderer) return;
    for (Material& material : renderer->Materials) material.MainTexture = picture;
}

}  // namespace

Routine ZelvireScript::ApplyCustomCostume() {
    // Each picture is asked for and comes a frame later, as a load from the folder would.
    if (const char* file = UniformPicture(StudentGlobals::FemaleUniform)) {
        co_await NextFrame();
        if (const TexturePtr uniform = LoadPicture(file)) {
            MyRenderer->GetMaterial(0).MainTexture = uniform;
            MyRenderer->GetMaterial(1).MainTexture = uniform;
        }
    }
    co_await NextFrame();
    if (const TexturePtr face = LoadPicture("CustomFace.png")) {
        MyRenderer->GetMaterial(kFaceSlot).MainTexture = face;
        FaceTexture = face;
    }
    co_await NextFrame();
    if (const TexturePtr hair = LoadPicture("CustomHair.png")) {
        for (const Ref<Renderer>* renderer : {&PonytailRenderer, &PigtailR, &PigtailL}) PaintAll(*renderer, hair);
    }
    co_await NextFrame();
    if (const TexturePtr drills = LoadPicture("CustomDrills.png"); drills && Drills) {
        Drills->GetMaterial(0).MainTexture = drills;
    }
    for (const auto& [file, field] :
         {std::pair{"CustomSwimsuit.png", &SwimsuitTexture}, std::pair{"CustomGym.png", &GymTexture},
          std::pair{"CustomRobe.png", &RobeTexture}}) {
        co_await NextFrame();
        if (TexturePtr picture = LoadPicture(file)) *field = std::move(picture);
    }
    // The long hair takes its three pictures together, or none of them.
    std::array<TexturePtr, 3> long_hair;
    for (int part = 0; part < 3; ++part) {
        co_await NextFrame();
        long_hair[part] = LoadPicture(fmt::format("CustomLongHair{}.png", static_cast<char>('A' + part)));
    }
    if (!LongHairRenderer || !long_hair[0] || !long_hair[1] || !long_hair[2]) co_return;
    for (int part = 0; part < 3; ++part) LongHairRenderer->GetMaterial(part).MainTexture = long_hair[part];
}

}  // namespace zv
