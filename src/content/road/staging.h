#pragma once

#include "content/ui/interface.h"
#include "engine/audio/audio_source.h"

namespace zv {

class ParticleSystem;

/// The main camera, with the ears, looking along +z from `position`.
Camera& AddMainCamera(Scene& scene, const Vec3& position = kZero, const Vec3& euler = kZero);
/// A main camera that shows only a colour, for a scene that is all interface.
Camera& AddPlainCamera(Scene& scene, const Color& background);
/// Looping music on a node of its own.
AudioSource& AddMusic(Scene& scene, const char* name, float volume = 1);

/// The paper landscape with the school on its hill, under drifting petals. It is left out in the love-sick mode.
Ui AddSchoolHill(Ui parent);
/// Petals that drift down the whole screen.
void AddDriftingPetals(Ui parent, const Color& color = palette::kBlossom);
/// Petals falling to the ground from a level area around `centre`.
ParticleSystem& AddFallingPetals(Node& parent, const Vec3& centre, Vec2 area, float rate);

/// A hidden node that, while shown, drains the camera's picture of every colour but red.
Node& AddLoveSickFilter(Camera& camera);

}  // namespace zv
