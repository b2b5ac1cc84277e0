#pragma once

#include "driver/driver.h"
#include "driver/scripted_input.h"
#include "engine/animation/animation.h"
#include "engine/scene/scene.h"
#include "modes/castle/zelmont_script.h"

namespace zv {

/// The castle game's heroine in the scene that is loaded. Throws if there is none.
inline ZelvaniaZelmontScript& CastleHeroine(Driver& driver) {
    const Ref<ZelvaniaZelmontScript> heroine = driver.GetScene().FindFirst<ZelvaniaZelmontScript>();
    if (!heroine) throw Error("the castle game's heroine is not in this scene");
    return *heroine;
}

/// Her model's x scale is 1 while she faces -x and -1 while she faces +x.
inline bool FacesLeft(const ZelvaniaZelmontScript& heroine) {
    return heroine.Character->GetNode().LocalScale().x > 0;
}

/// Takes the hand off every control she is played with.
inline void LetGoOfHeroine() {
    for (const Button button : {Button::VaniaAttack, Button::VaniaJump}) SetScripted(button, false);
    for (const Axis axis : {Axis::VaniaHorizontal, Axis::VaniaVertical}) SetScripted(axis, 0);
}

}  // namespace zv
