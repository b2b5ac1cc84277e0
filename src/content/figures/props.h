#pragma once

#include "content/figures/wardrobe.h"
#include "engine/core/math.h"
#include "engine/scene/fwd.h"

namespace zv {

/// What people hold and carry. Those for the hand are modelled for an item socket: +z out of the thumb side, +y towards
/// the wrist. The covers of phones and books are slot 0, and take any plain texture.
enum class Prop {
    SmartPhone,
    Phone,
    Book,
    Pen,
    Chopstick,
    Bento,
    Lid,
    Scrubber,
    Eraser,
    Note,
    Cigarette,
    Lighter,
    Bat,
    Earpiece,
    Armband,
    Satchel,
    Diary,
    LooseSock,
    Charm,
    /// Worn at the right ear, with its microphone towards the mouth.
    Headset,
    /// The satchel without its straps, as it stands on the floor: rigid straps would stand up from it like legs.
    SetDownSatchel,
};

/// Where on the head bone an earpiece or a headset sits.
inline const Vec3 kRightEar{0.112f, 0.075f, 0};

MeshPtr PropMesh(Prop prop);
/// A hidden child named like the prop (or `name`), with its mesh.
Node& AddProp(Node& parent, Prop prop, const Vec3& position = kZero, const Vec3& euler = kZero,
              std::string_view name = {});

/// A toy skeleton for the whole figure, bound like a body.
MeshPtr ToySkeletonMesh();

}  // namespace zv
