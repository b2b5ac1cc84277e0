#pragma once

#include <cstdint>

namespace zv {

class Object;

struct Handle {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Maps handles to the living nodes and components. Slot 0 is always empty.
class HandleTable {
public:
    static Object* Resolve(Handle handle) {
        const Slot& slot = slots_[handle.Index];
        return slot.Generation == handle.Generation ? slot.Target : nullptr;
    }
    /// While a subtree is being copied, a handle into it stands for the copy.
    static Handle Remapped(Handle handle) { return copying_ ? CopyOf(handle) : handle; }

private:
    friend class Object;
    friend class SubtreeCopier;

    struct Slot {
        Object* Target;
        uint32_t Generation;
        uint32_t CopyIndex;
    };

    static Handle Allot();
    static void Release(Handle handle);
    static Handle CopyOf(Handle handle);

    static inline Slot empty_slot_{};
    static inline Slot* slots_ = &empty_slot_;
    static inline bool copying_ = false;
};

/// What a Ref can point to: a node or a component.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle_; }

protected:
    Object();
    /// Takes the handle that was allotted for the copy of `original`.
    Object(const Object& original);

private:
    Handle handle_;
};

}  // namespace zv
