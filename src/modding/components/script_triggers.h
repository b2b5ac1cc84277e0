#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "player/fwd.h"

namespace zv {

/// Starts a player's script whenever a key is let go; only the first time when `Once`.
class qz_Key : public Behaviour {
public:
    std::string Cutscene;
    /// A key name in lower case, as "e", "space" or "f1".
    std::string Key;
    bool Once = false;

    void Update() override;
};

/// Starts a player's script once the school clock reaches an hour.
class qz_CustomEvent : public Behaviour {
public:
    std::string Cutscene;
    std::string ID;
    Ref<ZelvireScript> zel;
    float TimeToEvent = 0;

    void StartEvent(float hour, std::string_view script);

    void Update() override;
};

/// Starts that script through the scene's editor, on the bound protagonist.
void StartScriptOfScene(Scene& scene, std::string_view script);

}  // namespace zv
