#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/system.h"

namespace zv {

class NameIndex;
class Scheduler;

/// A tree of nodes with its templates and systems. While it is being built nothing in it is called.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<Node*>& Roots() const { return roots_; }

    Node& NewNode(std::string_view name, const Vec3& position = kZero, const Vec3& euler = kZero);
    /// The top of a tree that lies outside the scene, gets no calls, and is there to be copied.
    Node& NewTemplate(std::string_view name);

    /// The first active node with that name; "Name/Child" goes on from there.
    Ref<Node> Find(std::string_view name) const;
    Ref<Node> FindWithTag(std::string_view tag) const;
    /// Every node, parents first.
    std::vector<Node*> Nodes(Search search = Search::Active) const;
    /// The components of that class or a derived one, in the order they were made, enabled or not.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) const {
        std::vector<T*> found;
        for (Component* match : Matching(Is<T>, search)) found.push_back(&ClassLink<T>::Cast(*match));
        return found;
    }
    template <class T>
    Ref<T> FindFirst(Search search = Search::Active) const {
        return ClassLink<T>::FromComponent(FirstMatching(Is<T>, search));
    }

    template <class T>
    T& GetSystem() {
        if (T* system = FindSystem<T>()) return *system;
        std::unique_ptr<System> made;
        if constexpr (std::is_constructible_v<T, Scene&>) {
            made = std::make_unique<T>(*this);
        } else {
            made = std::make_unique<T>();
        }
        return static_cast<T&>(AddSystem(SystemSlot<T>(), std::move(made)));
    }
    /// Null if nothing has used it yet.
    template <class T>
    T* FindSystem() const {
        const size_t slot = SystemSlot<T>();
        return slot < system_slots_.size() ? static_cast<T*>(system_slots_[slot]) : nullptr;
    }
    /// Runs one stage of every system.
    void RunSystems(void (System::*stage)());

    /// Checks the wiring of the components added since the last time and makes their creation calls. The runtime does
    /// it after building and after every call; do it yourself only to use a new component at once.
    void Awaken() {
        if (!fresh_.empty() || !open_) AwakenFresh();
    }
    /// False while the scene is being built.
    bool IsOpen() const { return open_; }
    bool IsClosing() const { return closing_; }

    /// Takes a node or a component at the end of the frame, or `delay` game seconds later.
    void Destroy(Object& object, float delay = 0);
    /// Carries out the destructions that are due.
    void FlushDestroyed();

    Scheduler& GetScheduler() { return *scheduler_; }

private:
    friend class Node;
    friend class SubtreeCopier;

    struct KindList {
        const ComponentKind* Kind;
        std::vector<Component*> Components;
    };
    struct Doomed {
        Ref<Object> Target;
        float Delay;
    };
    using Filter = bool (*)(const Component&);

    template <class T>
    static bool Is(const Component& component) {
        return ClassLink<T>::FromComponent(const_cast<Component*>(&component)) != nullptr;
    }
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }

    std::vector<Component*> Matching(Filter filter, Search search) const;
    Component* FirstMatching(Filter filter, Search search) const;
    System& AddSystem(size_t slot, std::unique_ptr<System> system);
    Node& MakeNode(std::string_view name, Node* parent, bool is_template);
    PoseClock& NewPoseClock() { return pose_clocks_.emplace_back(); }
    void Insert(Node& node, Node* parent, bool is_template);
    void Register(Component& component);
    std::vector<Component*>& ListOf(const ComponentKind& kind);
    void NoteInterpolated(Node& node);
    void AwakenFresh();
    void Create(std::vector<Component*> components);
    void Retire(Node& node, std::vector<Component*>& retired);
    void Retire(Component& component, std::vector<Component*>& retired);
    void Forget(const std::vector<Component*>& retired);

    std::string name_;
    std::unique_ptr<NameIndex> names_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<Node*> roots_;
    std::vector<Node*> templates_;
    std::vector<KindList> kinds_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> system_slots_;
    std::vector<Component*> fresh_;
    /// Scratch space for activation, kept so that it allocates nothing.
    std::vector<Component*> affected_;
    /// Figures' clocks, which stay put as long as the scene lives, so that no node is left pointing at a lost one.
    std::deque<PoseClock> pose_clocks_;
    std::vector<Doomed> doomed_;
    uint32_t next_serial_ = 1;
    bool open_ = false;
    bool closing_ = false;
};

/// Copies a template or a live subtree, named "NAME(Clone)", with its current field values; references into the
/// subtree point into the copy. Its creation calls run at once and its starts in the next frame.
/// This form keeps the original's local pose.
Node& Instantiate(const Node& original, Ref<Node> parent = nullptr);
/// The position and rotation are in the world.
Node& Instantiate(const Node& original, const Vec3& position, const Quat& rotation = kNoRotation,
                  Ref<Node> parent = nullptr);

}  // namespace zv
