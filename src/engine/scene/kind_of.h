#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

template <class T>
uint32_t CallsOf() {
    uint32_t calls = 0;
    // A method that T merely inherits from Behaviour still has Behaviour in its type.
    const auto note = [&]<class Owner, class Method>(Method Owner::*, Call call) {
        if (!std::is_same_v<Owner, Behaviour>) calls |= static_cast<uint32_t>(call);
    };
    note(&T::Step, Call::Step);
    note(&T::Update, Call::Update);
    note(&T::LateUpdate, Call::LateUpdate);
    note(&T::OnTriggerEnter, Call::TriggerEnter);
    note(&T::OnTriggerStay, Call::TriggerStay);
    note(&T::OnTriggerExit, Call::TriggerExit);
    note(&T::OnCollisionEnter, Call::CollisionEnter);
    note(&T::OnControllerHit, Call::ControllerHit);
    note(&T::OnBecameVisible, Call::BecameVisible);
    note(&T::OnBecameInvisible, Call::BecameInvisible);
    return calls;
}

template <class T>
ComponentKind& KindOf() {
    static ComponentKind kind = [] {
        ComponentKind made;
        made.Name = ClassName(typeid(T));
        made.Order = T::kOrder;
        made.Copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            made.IsBehaviour = true;
            made.Calls = CallsOf<T>();
        }
        return made;
    }();
    return kind;
}

/// Notes in `kind` where the WIRED fields of a component just constructed lie.
void RecordWires(ComponentKind& kind, const Component& component, const void* object, size_t size);
/// Reports each WIRED field of the component that is empty.
void CheckWires(const Component& component);

}  // namespace zv
