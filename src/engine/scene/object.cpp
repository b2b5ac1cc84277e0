/*
 * Gives each object a handle made of a slot index and a generation, so that a reference can tell
 * whether its target still lives. Constructors take a slot and the destructor returns it for
 * reuse.
 */
#include "engine/scene/object.h"

#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/scene/ref.h"

namespace zv {
namespace {

std::vector<uint32_t> free_indices;

}  // namespace

Handle HandleTable::Allot() {
    // Never destroyed, so that references held by statics stay safe to test at exit.
    static auto& storage = *new std::vector<Slot>(1);
    if (free_indices.empty()) {
        free_indices.push_back(static_cast<uint32_t>(storage.size()));
        storage.push_back({nullptr, 1, 0});
        // Growing the vector may move it, so the pointer that Resolve reads is renewed.
        slots_ = storage.data();
    }
    const uint32_t index = free_indices.back();
    free_indices.pop_back();
    return {index, slots_[index].Generation};
}

void HandleTable::Release(Handle handle) {
    // The raised generation empties old handles: after {5, 1} is released, slot 5 holds generation
    // 2 and {5, 1} resolves to null.
    slots_[handle.Index] = {nullptr, handle.Generation + 1, 0};
    free_indices.push_back(handle.Index);
}

Handle HandleTable::CopyOf(Handle handle) {
    const Slot& slot = slots_[handle.Index];
    if (slot.Generation != handle.Generation || slot.CopyIndex == 0) return handle;
    return {slot.CopyIndex, slots_[slot.CopyIndex].Generation};
}

Object::Object() : handle_(HandleTable::Allot()) {
    HandleTable::slots_[handle_.Index].Target = this;
}

Object::Object(const Object& original) : handle_(HandleTable::Remapped(original.handle_)) {
    // An unchanged handle means that no copy was allotted for the original, so this object needs a
    // slot of its own.
    if (handle_ == original.handle_) handle_ = HandleTable::Allot();
    HandleTable::slots_[handle_.Index].Target = this;
}

Object::~Object() {
    HandleTable::Release(handle_);
}

void ThrowEmptyRef(const std::type_info& pointer) {
    std::string name = ClassName(pointer);
    // The star goes first, as it hides the const: "Node const*" becomes "Node const", then "Node".
    if (name.ends_with('*')) name.pop_back();
    if (name.ends_with(" const")) name.resize(name.size() - 6);
    throw Error("an empty reference to {} was used", name);
}

}  // namespace zv
