/*
 * Attaches particle effects and lamp behaviours to places that the school world has already
 * marked, looked up by name, and creates no nodes of its own.
 */
#include "content/day/scenery.h"

#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "school/props/dim_room_lamp.h"

namespace zv {

void AddScenery(SchoolDay& day) {
    const auto emit = [&](std::string_view places, const ParticleSettings& effect) {
        for (const Ref<Node>& place : day.World.Places(places)) place->Add<ParticleSystem>(effect);
    };
    emit("AvenueBlossoms", particles::Blossoms({20, 26}, 6));
    emit("PlazaBlossoms", particles::Blossoms({32, 32}, 6));
    emit("GroveBlossoms", particles::Blossoms({14, 14}, 5));
    emit("MythBlossoms", particles::Blossoms({14, 14}, 5));
    emit("FountainSpray", particles::Jet(particles::kWater, 3));
    emit("BathSteam", particles::Steam());

    // The light is taken from the place's own node, so it has to sit there and not on a child.
    for (const Ref<Node>& lamp : day.World.Places("ToiletLamp")) lamp->Add<DimRoomLamp>().Lamp = lamp->Get<Light>();
}

}  // namespace zv
