#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/scene/object.h"

namespace zv {

/// Takes the type of a pointer to the target, which is known where the target's class is incomplete.
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);

class Component;

/// How references and look-ups get from the engine's bases to a class and back. A class that most files see only
/// declared specializes it, with the functions defined beside the class, so that references to it can be made,
/// followed and looked up where it is incomplete.
template <class T>
struct ClassLink {
    static T* FromObject(Object* object) { return static_cast<T*>(object); }
    static const Object* ToObject(const T* target) { return target; }
    static T* FromComponent(Component* component) { return dynamic_cast<T*>(component); }
    /// For a component known to be a `T`: throws if it is not, and so never gives null.
    static T& Cast(Component& component) { return dynamic_cast<T&>(component); }
};

/// Points to a node or component, and reads as empty once that is destroyed. Using an empty one throws.
/// `T` need only be complete where the target is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle_(ClassLink<T>::ToObject(&target)->GetHandle()) {}
    Ref(T* target) : handle_(target ? ClassLink<T>::ToObject(target)->GetHandle() : Handle()) {}
    Ref(const Ref& other) noexcept : handle_(HandleTable::Remapped(other.handle_)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : handle_(HandleTable::Remapped(other.GetHandle())) {}
    Ref& operator=(const Ref&) = default;

    /// Null when empty.
    T* Get() const { return ClassLink<T>::FromObject(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }
    explicit operator bool() const { return Target() != nullptr; }

    Handle GetHandle() const { return handle_; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == HandleTable::Resolve(other.GetHandle());
    }
    bool operator==(const Object* other) const { return Target() == other; }
    bool operator==(const Object& other) const { return Target() == &other; }
    bool operator==(std::nullptr_t) const { return !Target(); }

private:
    Object* Target() const { return HandleTable::Resolve(handle_); }

    Handle handle_;

    template <class>
    friend class Wired;
};

/// Tells the component under construction that it has a reference which the scene must set.
void RegisterWire(const char* name, const Handle* handle);

/// A reference that the scene must set; declare it with WIRED.
template <class T>
class Wired : public Ref<T> {
public:
    explicit Wired(const char* name) { RegisterWire(name, &this->handle_); }
    Wired(const Wired&) = default;
    Wired& operator=(const Wired&) = default;
    Wired& operator=(const Ref<T>& target) {
        this->handle_ = target.GetHandle();
        return *this;
    }
};

/// `WIRED(Label, TimeLabel);` in a component: if it is still empty when the scene has been built, that is reported.
// A type and a name can't be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define WIRED(Type, Name)          \
    ::zv::Wired<::zv::Type> Name { \
#Name                      \
    }
// NOLINTEND(bugprone-macro-parentheses)

/// A member of a component that a copy of the component starts afresh, such as a library's handle.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    Transient& operator=(T value) {
        value_ = static_cast<T&&>(value);
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace zv
