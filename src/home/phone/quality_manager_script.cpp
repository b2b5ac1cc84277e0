/*
 * Carries the graphics options from OptionGlobals over to the camera, the environment, the sun,
 * the particle systems and the students. Start applies the stored values when the scene begins;
 * after that, the settings page changes an option and calls the matching method, which brings the
 * value into range and puts it to use. The fog and the draw distance are tied together, as both
 * methods write the environment's fog end.
 */
#include "home/phone/quality_manager_script.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/option_globals.h"

namespace zv {
namespace {

constexpr int kFrameRates[] = {0, 30, 60, 120};
constexpr int kNoParticles = 1, kManyParticles = 3;

/// Wraps a stored option, and gives its value.
int Wrap(const auto& option, int first, int last) {
    // A step past one end comes round to the other: a particle level of 3 raised to 4 becomes 1.
    // The option is a handle to a stored value, which is why it can be assigned through a const
    // reference, and it is written only when wrapping changed it.
    const int wrapped = WrapCursor(option, first, last);
    if (wrapped != option) option = wrapped;
    return wrapped;
}

void Reshade(const Ref<Renderer>& renderer) {
    if (!renderer) return;
    for (Material& material : renderer->Materials) {
        // Blended materials keep their own shader, since neither toon shader is meant to replace
        // it here.
        if (!material.IsBlended())
            material.Shader = OptionGlobals::DisableOutlines ? Shader::Toon : Shader::ToonOutline;
    }
}

void Reshade(const Array<Ref<Node>>& pieces) {
    for (const auto& piece : pieces) {
        // Empty places in the list are skipped here, and a null renderer by the overload above.
        if (piece) Reshade(piece->Get<Renderer>());
    }
}

}  // namespace

int QualityManagerScript::FrameRateCap() {
    // The index is wrapped for reading only and not stored, so the settings page can ask for the
    // rate at any time. Index 2 gives 60.
    return kFrameRates[WrapCursor(OptionGlobals::FPSIndex, 0, 3)];
}

void QualityManagerScript::Start() {
    // A distance of 0 means that none has been stored yet. The limit is set along with it, because
    // UpdateDrawDistance wraps the distance against that limit.
    if (OptionGlobals::DrawDistance == 0) {
        OptionGlobals::DrawDistanceLimit = kShortDistance;
        OptionGlobals::DrawDistance = kShortDistance;
    }
    // This must be read before UpdateFog, which overwrites the environment's flag; read later, it
    // would give the option's result and not the scene's own setting.
    scene_fog_ = Environment::Of(GetScene()).Fog;
    UpdateFog();
    UpdateAnims();
    UpdateBloom();
    UpdateFPSIndex();
    UpdateShadows();
    UpdateParticles();
    UpdatePostAliasing();
    UpdateDrawDistance();
    UpdateLowDetailStudents();
}

// With the option on, linear fog ends at the draw distance and the background takes the fog's
// colour, so things fade out before the far clip cuts them off. With it off, the skybox returns
// and the scene keeps fog only if it had it at the start.
void QualityManagerScript::UpdateFog() {
    const bool fog = OptionGlobals::Fog;
    Environment& environment = Environment::Of(GetScene());
    Facet<ZelvireScreen>(Zelvire).MainCamera->Clear = fog ? ClearMode::SolidColor : ClearMode::Skybox;
    environment.FogMode = fog ? FogMode::Linear : FogMode::Exponential;
    environment.Fog = fog || scene_fog_;
    if (fog) {
        environment.FogEndDistance = OptionGlobals::DrawDistance;
        Facet<ZelvireScreen>(Zelvire).MainCamera->BackgroundColor = environment.FogColor;
    }
}

void QualityManagerScript::UpdateAnims() {
    StudentManager->DisableFarAnims = OptionGlobals::DisableFarAnimations;
}

void QualityManagerScript::UpdateBloom() {
    BloomEffect->SetEnabled(!OptionGlobals::DisableBloom);
}

void QualityManagerScript::UpdateFPSIndex() {
    Wrap(OptionGlobals::FPSIndex, 0, 3);
    Screen::SetTargetFrameRate(FrameRateCap());
}

void QualityManagerScript::UpdateShadows() {
    Sun->Shadows = !OptionGlobals::DisableShadows;
}

void QualityManagerScript::UpdateParticles() {
    const int level = Wrap(OptionGlobals::ParticleCount, kNoParticles, kManyParticles);
    for (const auto& [system, rate] : Emitters) {
        system->EmissionEnabled = level != kNoParticles;
        // The middle level emits a tenth of the full rate, so 50 a second becomes 5. At the lowest
        // level the rate is left alone, as emission is off anyway.
        if (level != kNoParticles) system->EmissionRate = level == kManyParticles ? rate : rate / 10;
    }
}

void QualityManagerScript::UpdatePostAliasing() {
    PostAliasing->SetEnabled(!OptionGlobals::DisablePostAliasing);
}

void QualityManagerScript::UpdateDrawDistance() {
    constexpr int kShortest = 10;
    const int limit = OptionGlobals::DrawDistanceLimit;
    const auto distance =
        static_cast<float>(Wrap(OptionGlobals::DrawDistance, kShortest, limit > 0 ? limit : kShortDistance));
    // The far clip and the fog's end move together, and so does the clip of her phone's camera if
    // there is one, so that both cameras see equally far.
    Facet<ZelvireScreen>(Zelvire).MainCamera->FarClip = Environment::Of(GetScene()).FogEndDistance = distance;
    if (Facet<ZelvireHandset>(Zelvire).Smartphone) Facet<ZelvireHandset>(Zelvire).Smartphone->FarClip = distance;
}

void QualityManagerScript::UpdateLowDetailStudents() {
    // The option counts in tens of metres: 3 gives a threshold of 30, and 0 is shown as "Off" on
    // the settings page.
    StudentManager->LowDetailThreshold = 10 * Wrap(OptionGlobals::LowDetailStudents, 0, 10);
}

// Goes through the whole school and then her own body and hair, so it costs far more than the
// other updates and belongs to a change of the option, not to every frame.
void QualityManagerScript::UpdateOutlines() {
    for (const auto& student : StudentManager->Students) {
        if (!student) continue;
        const CosmeticScript& looks = *Facet<StudentBody>(student).Cosmetic;
        Reshade(looks.MyRenderer);
        // The lists are gathered by address, so none of them is copied.
        for (const auto* pieces :
             {&looks.MaleHair, &looks.FemaleHair, &looks.TeacherHair, &looks.MaleAccessories, &looks.FemaleAccessories,
              &looks.ClubAccessories, &looks.RightStockings, &looks.LeftStockings}) {
            Reshade(*pieces);
        }
    }
    Reshade(Facet<ZelvireRig>(Zelvire).MyRenderer);
    Reshade(Facet<ZelvireRig>(Zelvire).Hairstyles);
}

}  // namespace zv
