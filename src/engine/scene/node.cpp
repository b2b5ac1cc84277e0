/*
 * Covers a node's identity, its place in the tree and its components. Names and tags point to
 * entries interned by the scene. SetActive and SetParent both end in RefreshActive, which first
 * sets the flags down the tree and then tells the affected components. Re-parenting moves the node
 * between sibling lists and clocks before it restores the world pose.
 */
#include "engine/scene/node.h"

#include "engine/core/array.h"
#include "engine/scene/name_index.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

constexpr int kLayerCount = 32;

}  // namespace

// Members are initialised in the order the class declares them, so LocalRotation() settles a stale
// pose before position_ and scale_ are read directly.
Node::Node(const Node& original)
    : Object(original),
      rotation_(original.LocalRotation()),
      position_(original.position_),
      scale_(original.scale_),
      active_self_(original.active_self_),
      private_(original.private_),
      written_angles_(original.written_angles_),
      layer_(original.layer_),
      angles_(original.angles_),
      angles_rotation_(original.angles_rotation_),
      scene_(original.scene_),
      tag_(original.tag_) {}

// The name is unlinked last, so Name() still works while components and children are being
// deleted.
Node::~Node() {
    for (Component* component : components_) delete component;
    for (Node* child : children_) delete child;
    NameIndex::Unlink(*this);
}

const std::string& Node::Name() const {
    return name_->Text;
}

// Even an unchanged name moves the node to the end of its namesakes, which can change which one
// FindActive returns.
void Node::SetName(std::string_view name) {
    NameEntry& entry = scene_->names_->Intern(name);
    NameIndex::Unlink(*this);
    NameIndex::Link(*this, entry);
}

const std::string& Node::Tag() const {
    static const std::string kNoTag;
    return tag_ ? tag_->Text : kNoTag;
}

Node& Node::SetTag(std::string_view tag) {
    tag_ = &scene_->names_->Intern(tag);
    return *this;
}

Node& Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {}", layer);
    if (layer == layer_) return *this;
    layer_ = static_cast<uint8_t>(layer);
    for (Component* component : components_) {
        if (component->created_) component->OnLayerChanged();
    }
    return *this;
}

// Children go first, so a layer out of range throws at the first leaf, before any node has
// changed.
Node& Node::SetLayerOfTree(int layer) {
    for (Node* child : children_) child->SetLayerOfTree(layer);
    return SetLayer(layer);
}

Node& Node::SetPrivate(bool is_private) {
    private_ = is_private;
    return *this;
}

Node& Node::SetActive(bool active) {
    if (active != active_self_) {
        active_self_ = active;
        RefreshActive();
    }
    return *this;
}

// All flags are set before any component hears of it, since those calls may change the tree.
void Node::RefreshActive() {
    // The scene's list serves as a stack shared by nested calls. If this call owns entries 0 to 4
    // and a Refresh changes activity again, the nested call works from entry 5 on and cuts the
    // list back to 5. The loop uses indices because such growth may move the storage.
    std::vector<Component*>& affected = scene_->affected_;
    const size_t first = affected.size();
    PropagateActive(affected);
    const size_t end = affected.size();
    for (size_t i = first; i < end; ++i) {
        Component& component = *affected[i];
        if (component.Kind().IsBehaviour && !component.node_->active_)
            static_cast<Behaviour&>(component).StopRoutines();
        component.Refresh();
    }
    affected.resize(first);
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    const bool active = active_self_ && !template_ && !destroyed_ && (!parent_ || parent_->active_);
    // Nodes below depend on this one only through active_, so if it stays the same the whole
    // subtree can be skipped.
    if (active == active_) return;
    active_ = active;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Node* child : children_) child->PropagateActive(affected);
}

void Node::Destroy(float delay) {
    scene_->Destroy(*this, delay);
}

Node& Node::Root() {
    return parent_ ? parent_->Root() : *this;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowBadIndex(index, ChildCount());
    return *children_[index];
}

Node& Node::AddChild(std::string_view name, const Vec3& local_position, const Vec3& local_euler) {
    Node& child = scene_->MakeNode(name, this, template_);
    child.layer_ = layer_;
    child.position_ = local_position;
    if (local_euler != kZero) child.SetLocalEulerAngles(local_euler);
    return child;
}

// The answer depends on parent_, so a move must erase the node from this list before changing
// parent_ and add it after.
std::vector<Node*>& Node::Siblings() const {
    return parent_ ? parent_->children_ : template_ ? scene_->templates_ : scene_->roots_;
}

bool Node::SetParent(Ref<Node> parent, Keep keep) {
    if (parent == parent_) return true;
    if (parent && (parent->IsWithin(*this) || parent->template_ != template_)) return false;

    // Read while the old parent still applies; afterwards the same calls would give the pose under
    // the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Must come before parent_ changes, while it still leads to the figure being left.
    NoteLeaving();
    std::erase(Siblings(), this);
    parent_ = parent.Get();
    Siblings().push_back(this);
    Regovern(parent_ ? parent_->ClockBelow() : nullptr);

    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        const Vec3 kept = scale_;
        // At local scale one, the world scale is what the new parents contribute. A node of world
        // scale 6 under an inherited 2 gets local scale 3; an axis with inherited 0 can't be
        // divided and keeps its local scale.
        const Vec3 inherited = SetLocalScale(kOne).WorldScale();
        const auto fitted = [&](int axis) { return inherited[axis] != 0 ? scale[axis] / inherited[axis] : kept[axis]; };
        SetLocalScale({fitted(0), fitted(1), fitted(2)});
    }
    // The new parent may differ in activity from the old one.
    RefreshActive();
    return true;
}

void Node::AttachTo(Node& parent, const Vec3& local_position, const Vec3& local_euler) {
    SetParent(parent, Keep::LocalPose);
    SetLocalPosition(local_position).SetLocalEulerAngles(local_euler);
}

int Node::SiblingIndex() const {
    const std::vector<Node*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after the node is taken out: in A, B, C, moving A to 1 gives B, A, C.
// Indices out of range go to the nearest end.
void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children_) {
        if (child->private_ || child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A namesake without the rest of the path doesn't end the search; the next child of that
        // name is tried.
        if (const Ref<Node> match = child->Find(path.substr(slash + 1))) return match;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) {
    if (!private_ && Name() == name) return this;
    for (Node* child : children_) {
        if (const Ref<Node> match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

std::vector<Node*> Node::Descendants(Search search) {
    std::vector<Node*> nodes;
    CollectDescendants(nodes, search);
    return nodes;
}

// A private node is left out, yet its children are still visited. Search::Active checks only the
// children, so the starting node is listed even when inactive.
void Node::CollectDescendants(std::vector<Node*>& nodes, Search search) {
    if (!private_) nodes.push_back(this);
    for (Node* child : children_) {
        if (search == Search::All || child->active_self_) child->CollectDescendants(nodes, search);
    }
}

// The back pointers are set before Register, so the scene receives a component that knows its node
// and kind. The kind's call bits join calls_, which lets Notify pass over nodes where nothing
// takes a call.
void Node::Adopt(Component* component, const ComponentKind& kind) {
    component->node_ = this;
    component->scene_ = scene_;
    component->kind_ = &kind;
    components_.push_back(component);
    calls_ |= kind.Calls;
    scene_->Register(*component);
}

void Node::SetInterpolated(bool interpolated) {
    // Keeps the scene from being told twice of the same state.
    if (interpolated == interpolated_) return;
    interpolated_ = interpolated;
    scene_->NoteInterpolated(*this);
}

}  // namespace zv
