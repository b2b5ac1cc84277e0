#pragma once

#include "engine/core/array.h"
#include "engine/input/key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The hidden menu of looks: a row for each key, dimmed when the scene has not dressed its look.
class EggMenuScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    Array<Key> Keys;
    /// One over each row, by the same index.
    Array<Ref<Sprite>> Covers;

    void Start() override;
};

}  // namespace zv
