#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"

namespace zv {

/// The calls a behaviour can take. The engine makes only those that its class overrides.
enum class Call : uint32_t {
    Step = 1 << 0,
    Update = 1 << 1,
    LateUpdate = 1 << 2,
    TriggerEnter = 1 << 3,
    TriggerStay = 1 << 4,
    TriggerExit = 1 << 5,
    CollisionEnter = 1 << 6,
    ControllerHit = 1 << 7,
    BecameVisible = 1 << 8,
    BecameInvisible = 1 << 9,
};

/// What the engine knows of one component class.
struct ComponentKind {
    struct Wire {
        const char* Name;
        std::ptrdiff_t Offset;
    };

    std::string Name;
    int Order = 0;
    bool IsBehaviour = false;
    uint32_t Calls = 0;
    Component* (*Copy)(const Component&) = nullptr;
    std::vector<Wire> Wires;

    bool Takes(Call call) const { return Calls & static_cast<uint32_t>(call); }
};

/// Something a node carries. Every component class must be copy-constructible; its constructor has no node yet.
class Component : public Object {
public:
    /// A class can hide this: lower orders are created, started and updated first.
    static constexpr int kOrder = 0;

    Node& GetNode() const { return *node_; }
    Scene& GetScene() const { return *scene_; }
    const ComponentKind& Kind() const { return *kind_; }
    /// Rises with each component made in the scene; gives a stable order.
    uint32_t Serial() const { return serial_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active node: true from OnEnable to OnDisable.
    bool IsRunning() const { return running_; }

    /// Takes this component off its node at the end of the frame, or `delay` game seconds later.
    void DestroyComponent(float delay = 0);

    /// Once, enabled or not, after wiring and before any start. Templates get no calls.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnLayerChanged() {}
    /// After WatchMoves: the node's world transform may have changed. It comes once until that is next read, and can
    /// be a false alarm. Only take note here: read or change no node.
    virtual void OnMoved() {}

protected:
    Component() = default;
    Component(const Component& original) : Object(original), kind_(original.kind_), enabled_(original.enabled_) {}

    /// Asks for OnMoved; call it in OnCreate or OnEnable.
    void WatchMoves();
    /// Asks for OnMoved no more.
    void StopWatchingMoves();

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;

    /// Calls OnEnable or OnDisable if IsRunning is out of date.
    void Refresh();

    Node* node_ = nullptr;
    Scene* scene_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    uint32_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool destroyed_ = false;
    bool watches_moves_ = false;
};

void ReportFailure(const Component& component, const std::exception& error);

/// Runs `call`; a throw ends only that call, and is logged and counted against `component`.
template <class Function>
void Guarded(const Component& component, Function&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(component, error);
    }
}

}  // namespace zv
