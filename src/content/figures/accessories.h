#pragma once

#include <span>
#include <string_view>

#include "content/figures/skeleton.h"
#include "engine/core/array.h"
#include "engine/scene/ref.h"

namespace zv {

class MeshBuilder;
struct Figure;

/// A small rigid thing worn on a bone. It is modelled around the standing figure, but a ring around its own middle.
struct Accessory {
    std::string_view Name;
    void (*Model)(MeshBuilder&) = nullptr;
    zv::Bone Bone = Bone::Head;
};

// By accessory number, where 0 is nothing.
std::span<const Accessory> GirlsAccessories();
std::span<const Accessory> BoysAccessories();
std::span<const Accessory> StaffAccessories();
std::span<const Accessory> EyewearAccessories();
std::span<const Accessory> Jewellery();
/// By `ClubType`.
std::span<const Accessory> ClubAccessories();

/// Puts it on the figure, shown. Nothing for an accessory without a model.
Ref<Node> AddAccessory(const Figure& figure, const Accessory& accessory);
/// Puts them all on, hidden.
Array<Ref<Node>> AddAccessories(const Figure& figure, std::span<const Accessory> accessories);

}  // namespace zv
