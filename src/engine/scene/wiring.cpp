/*
 * Collects registered handles, keeps those that lie inside a given object as offsets in its
 * component kind, and later uses the offsets to report handles that resolve to nothing.
 */
#include "engine/scene/kind_of.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

struct SeenWire {
    const char* Name;
    const Handle* Field;
};

std::vector<SeenWire> seen_wires;

intptr_t Address(const void* pointer) {
    return reinterpret_cast<intptr_t>(pointer);
}

}  // namespace

void RegisterWire(const char* name, const Handle* handle) {
    seen_wires.push_back({name, handle});
}

void RecordWires(ComponentKind& kind, const Component& component, const void* object, size_t size) {
    if (kind.Wires.empty()) {
        for (const SeenWire& wire : seen_wires) {
            // The unsigned cast tests both bounds at once: with a size of 64, offset 56 passes,
            // while 64 fails and -8 wraps to a huge number and fails too.
            const bool inside = static_cast<size_t>(Address(wire.Field) - Address(object)) < size;
            if (inside) kind.Wires.push_back({wire.Name, Address(wire.Field) - Address(&component)});
        }
    }
    // Cleared even if the kind had its wires already, so no handle is carried over to the next
    // object.
    seen_wires.clear();
}

void CheckWires(const Component& component) {
    const ComponentKind& kind = component.Kind();
    for (const ComponentKind::Wire& wire : kind.Wires) {
        const auto* handle = reinterpret_cast<const Handle*>(reinterpret_cast<const char*>(&component) + wire.Offset);
        if (!HandleTable::Resolve(*handle)) Report(Problem::Unwired, fmt::format("{}::{}", kind.Name, wire.Name));
    }
}

}  // namespace zv
