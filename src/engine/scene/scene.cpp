/*
 * Builds a scene's node tree, answers searches over it, and runs its systems and creation calls.
 * New components are registered in a list for their kind and in fresh_. Awaken then checks their
 * wires and creates them, and RunSystems calls it after each system so that components added there
 * are created before the next one runs.
 */
#include "engine/scene/scene.h"

#include "engine/scene/interpolation.h"
#include "engine/scene/name_index.h"
#include "engine/scene/scheduler.h"

namespace zv {
namespace {

// Private nodes stay hidden even from Search::All, which only lets inactive ones through.
bool IsFindable(const Component& component, Search search) {
    const Node& node = component.GetNode();
    return !node.IsPrivate() && (search == Search::All || node.IsActive());
}

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)), names_(std::make_unique<NameIndex>()), scheduler_(std::make_unique<Scheduler>(*this)) {}

Node& Scene::NewNode(std::string_view name, const Vec3& position, const Vec3& euler) {
    return MakeNode(name, nullptr, false).SetLocalPosition(position).SetLocalEulerAngles(euler);
}

Node& Scene::NewTemplate(std::string_view name) {
    return MakeNode(name, nullptr, true);
}

Node& Scene::MakeNode(std::string_view name, Node* parent, bool is_template) {
    Node& node = *new Node(*this);
    NameIndex::Link(node, names_->Intern(name));
    Insert(node, parent, is_template);
    return node;
}

// The parent and the template flag are set before Siblings() is asked for the list to join. A
// template is never active, and another node is active only if its parent is too.
void Scene::Insert(Node& node, Node* parent, bool is_template) {
    node.parent_ = parent;
    node.governor_ = parent ? parent->ClockBelow() : nullptr;
    node.template_ = is_template;
    node.active_ = node.active_self_ && !is_template && (!parent || parent->active_);
    node.Siblings().push_back(&node);
}

Ref<Node> Scene::Find(std::string_view name) const {
    return names_->FindActive(name);
}

Ref<Node> Scene::FindWithTag(std::string_view tag) const {
    for (Node* node : Nodes()) {
        if (node->Tag() == tag) return node;
    }
    return nullptr;
}

std::vector<Node*> Scene::Nodes(Search search) const {
    std::vector<Node*> nodes;
    for (Node* root : roots_) {
        if (search == Search::All || root->IsActive()) root->CollectDescendants(nodes, search);
    }
    return nodes;
}

std::vector<Component*> Scene::Matching(Filter filter, Search search) const {
    std::vector<Component*> matches;
    for (const KindList& list : kinds_) {
        // A list holds components of a single kind, so testing its first one decides for the whole
        // list.
        if (list.Components.empty() || !filter(*list.Components.front())) continue;
        for (Component* component : list.Components) {
            if (IsFindable(*component, search)) matches.push_back(component);
        }
    }
    // Lists are gathered kind by kind, so only sorting by serial restores the order in which the
    // components were made.
    std::ranges::sort(matches, {}, &Component::Serial);
    return matches;
}

// Register appends with rising serials, so the first match in a list is its earliest. With serials
// 3 and 7 in one list and 5 in another, 3 wins, or 5 if 3 can't be found.
Component* Scene::FirstMatching(Filter filter, Search search) const {
    Component* first = nullptr;
    for (const KindList& list : kinds_) {
        if (list.Components.empty() || !filter(*list.Components.front())) continue;
        const auto match = std::ranges::find_if(list.Components, [&](Component* c) { return IsFindable(*c, search); });
        if (match != list.Components.end() && (!first || (*match)->serial_ < first->serial_)) first = *match;
    }
    return first;
}

// The count is shared by the whole program, so a system type has the same slot in each scene.
size_t Scene::NextSystemSlot() {
    static size_t count = 0;
    return count++;
}

System& Scene::AddSystem(size_t slot, std::unique_ptr<System> system) {
    // Slots skipped here are filled with null, which FindSystem returns for a system not yet made.
    if (slot >= system_slots_.size()) system_slots_.resize(slot + 1);
    system_slots_[slot] = system.get();
    return *systems_.emplace_back(std::move(system));
}

void Scene::RunSystems(void (System::*stage)()) {
    // A stage may add a system, which can move the vector, so the loop uses an index and reads the
    // size again. The added system gets this stage as well.
    for (size_t i = 0; i < systems_.size(); ++i) {
        System& system = *systems_[i];
        try {
            (system.*stage)();
        } catch (const std::exception& error) {
            Report(Problem::Failure, fmt::format("in {}: {}", ClassName(typeid(system)), error.what()));
        }
        Awaken();
    }
}

std::vector<Component*>& Scene::ListOf(const ComponentKind& kind) {
    const auto found = std::ranges::find(kinds_, &kind, &KindList::Kind);
    return found != kinds_.end() ? found->Components : kinds_.emplace_back(KindList{&kind, {}}).Components;
}

// A template's component also enters fresh_, so its wires are checked, but Create drops it and no
// search lists it.
void Scene::Register(Component& component) {
    component.serial_ = next_serial_++;
    fresh_.push_back(&component);
    if (!component.node_->template_) ListOf(component.Kind()).push_back(&component);
}

void Scene::NoteInterpolated(Node& node) {
    if (!node.template_) GetSystem<Interpolation>().Track(node, node.interpolated_);
}

void Scene::AwakenFresh() {
    open_ = true;
    while (!fresh_.empty()) {
        for (const Component* component : fresh_) CheckWires(*component);
        // The list is emptied before any creation call, so components made by those calls gather
        // in fresh_ for the next round.
        Create(std::exchange(fresh_, {}));
    }
}

// The engine's components come first, so that a behaviour's creation call finds them working.
void Scene::Create(std::vector<Component*> components) {
    std::erase_if(components, [](const Component* component) { return component->node_->template_; });
    const auto behaviours = std::stable_partition(components.begin(), components.end(),
                                                  [](const Component* c) { return !c->Kind().IsBehaviour; });
    const auto create = [](auto first, auto last) {
        if (!std::is_sorted(first, last, RunsBefore)) std::sort(first, last, RunsBefore);
        // Two passes: no component in the group is refreshed until OnCreate has been called for
        // the whole group.
        std::for_each(first, last, [](Component* component) {
            component->created_ = true;
            Guarded(*component, [&] { component->OnCreate(); });
        });
        std::for_each(first, last, [](Component* component) { component->Refresh(); });
    };
    create(components.begin(), behaviours);
    create(behaviours, components.end());
}

}  // namespace zv
