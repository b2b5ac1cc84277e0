#pragma once

#include <string>
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "state/enums.h"

namespace zv {

/// A tape or a manga lying about the school. Once collected it never comes back.
class CollectibleScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    /// "BasementTape", "Manga" or "Tape".
    std::string Name;
    int ID = 0;

    void Start() override;
    void Update() override;

    zv::CollectibleType CollectibleType() const;
};

}  // namespace zv
