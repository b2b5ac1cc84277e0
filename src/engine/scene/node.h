#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/scene/kind_of.h"

namespace zv {

struct NameEntry;

/// Counts the moves of a figure's root and the poses it is given. The nodes below it compare it with the count they
/// last saw, so that moving or posing a figure is one increment however many bones it has. A figure that holds
/// something that hears of its moves, or another figure, is marked eager, and its nodes are told one by one.
struct PoseClock {
    uint32_t Generation = 1;
    bool Eager = false;
    /// Something left from below since eagerness was last asked for, so it may no longer be needed. Asking walks
    /// the whole figure, which would otherwise happen at every pose.
    bool Recheck = true;
};

/// Writes the local transforms of the nodes bound to it, but only when one of them is touched.
class PoseSource {
public:
    /// The pose is out of date. `root` is at or above all the bound nodes.
    void MarkStale(Node& root);
    /// Brings the pose up to date if it is not.
    void Settle() {
        if (!stale_) return;
        stale_ = false;
        ApplyPose();
    }
    bool IsStale() const { return stale_; }
    /// The figure root that it was last marked stale for, which its clock hangs on; null before that.
    const Node* Root() const { return root_; }

protected:
    ~PoseSource() = default;
    virtual void ApplyPose() = 0;

private:
    bool stale_ = false;
    const Node* root_ = nullptr;
};

enum class Space { Local, World };
/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };
/// What re-parenting leaves unchanged.
enum class Keep { WorldPose, LocalPose };

/// One object of a scene: a named transform in a tree, carrying components.
class Node final : public Object {
public:
    ~Node() override;

    Scene& GetScene() const { return *scene_; }
    const std::string& Name() const;
    void SetName(std::string_view name);
    const std::string& Tag() const;
    Node& SetTag(std::string_view tag);
    int Layer() const { return layer_; }
    Node& SetLayer(int layer);
    Node& SetLayerOfTree(int layer);

    /// Its own flag.
    bool IsActiveSelf() const { return active_self_; }
    /// It and all above it are active, and it is no template.
    bool IsActive() const { return active_; }
    Node& SetActive(bool active);
    bool IsTemplate() const { return template_; }
    /// A private node is left out of every search and listing.
    bool IsPrivate() const { return private_; }
    Node& SetPrivate(bool is_private = true);

    /// Destroys it and all below it at the end of the frame, or `delay` game seconds later.
    void Destroy(float delay = 0);

    // The tree.

    /// Null at the top.
    Node* Parent() const { return parent_; }
    Node& Root();
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const;
    /// A new last child, on this node's layer.
    Node& AddChild(std::string_view name, const Vec3& local_position = kZero, const Vec3& local_euler = kZero);
    /// Becomes the last child of `parent`, or a top node. Refuses, and returns false, to make a cycle or to cross
    /// between a template and the scene.
    bool SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// Moves to `parent` and sits at the given place in it.
    void AttachTo(Node& parent, const Vec3& local_position = kZero, const Vec3& local_euler = kZero);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;
    /// A child by name, or "Child/Grandchild"; inactive ones count.
    Ref<Node> Find(std::string_view path) const;
    /// The first of this node and all below it with that name; inactive ones count.
    Ref<Node> FindDescendant(std::string_view name);
    /// This node and all below it, parents first.
    std::vector<Node*> Descendants(Search search = Search::All);

    // Components. One added during play is created when the current call ends, so it can be wired first.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        RecordWires(KindOf<T>(), *component, component, sizeof(T));
        Adopt(component, KindOf<T>());
        return *component;
    }
    const std::vector<Component*>& Components() const { return components_; }
    /// The first component of that class, or an empty reference.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components_) {
            if (T* match = ClassLink<T>::FromComponent(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    /// Looks on this node first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        if (const Ref<T> own = Get<T>(); own && !private_) return own;
        for (const Node* child : children_) {
            if (search == Search::Active && !child->active_self_) continue;
            if (const Ref<T> match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) {
        std::vector<T*> matches;
        for (const Node* node : Descendants(search)) node->Collect(matches);
        return matches;
    }
    /// Looks on this node first.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParent<T>();
    }

    /// Whether any behaviour here overrides that call.
    bool Takes(Call call) const { return calls_ & static_cast<uint32_t>(call); }
    /// Makes the call on each behaviour here that takes it, enabled or not; a throw ends only one of them.
    template <class Function>
    void Notify(Call call, Function&& function) {
        for (size_t i = 0; Takes(call) && i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (!component.created_ || !component.Kind().Takes(call)) continue;
            Guarded(component, [&] { function(static_cast<Behaviour&>(component)); });
        }
    }

    // The transform. Angles read back in 0..360, and exactly as written when written so.

    Vec3 LocalPosition() const { return Posed().position_; }
    Quat LocalRotation() const { return Posed().rotation_; }
    Vec3 LocalScale() const { return Posed().scale_; }
    Vec3 LocalEulerAngles() const;
    Node& SetLocalPosition(const Vec3& position);
    Node& SetLocalRotation(const Quat& rotation);
    Node& SetLocalScale(const Vec3& scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Node& SetLocalEulerAngles(const Vec3& degrees);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Resolved().world_rotation_; }
    Vec3 EulerAngles() const;
    /// Exact unless something above it is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const { return Resolved().world_; }
    Node& SetPosition(const Vec3& position);
    Node& SetRotation(const Quat& rotation);
    Node& SetEulerAngles(const Vec3& degrees);
    void SetPose(const Vec3& position, const Quat& rotation);
    /// Takes the other's world position and rotation.
    void PlaceAt(const Node& other) { SetPose(other.Position(), other.Rotation()); }
    /// Rises whenever the world matrix has been worked out anew.
    uint32_t WorldVersion() const { return Resolved().world_version_; }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }
    float DistanceTo(const Node& other) const { return Distance(Position(), other.Position()); }
    float DistanceTo(const Vec3& point) const { return Distance(Position(), point); }

    // Everyday moves. "Ease" glides the fraction rate x frame time of the remaining way.

    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    /// These change one local angle and keep the other two.
    void SetLocalPitch(float degrees);
    void SetLocalYaw(float degrees);
    void SetLocalRoll(float degrees);
    void Translate(const Vec3& offset, Space space = Space::Local);
    void Rotate(const Vec3& degrees, Space space = Space::Local);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& point, const Vec3& up = kUp);
    /// Looks at the point taken at its own height, so that it stays upright.
    void Face(const Vec3& point);
    void EaseToFace(const Vec3& point, float rate = kDefaultEaseRate);
    void EaseRotation(const Quat& target, float rate = kDefaultEaseRate);
    void EasePosition(const Vec3& target, float rate = kDefaultEaseRate);
    void EaseLocalPosition(const Vec3& target, float rate = kDefaultEaseRate);
    void EaseLocalScale(const Vec3& target, float rate = kDefaultEaseRate);
    void EaseLocalX(float target, float rate = kDefaultEaseRate);
    void EaseLocalY(float target, float rate = kDefaultEaseRate);
    void EaseLocalZ(float target, float rate = kDefaultEaseRate);

    // For the engine.

    /// While the source is stale, touching this node's transform settles it first. A copy starts unbound, and the
    /// source must unbind before it dies.
    void SetPoseSource(PoseSource* source) { pose_source_ = source; }
    PoseSource* GetPoseSource() const { return pose_source_; }
    /// Below a figure's root, whose moves and poses it follows without hearing of each.
    bool IsInFigure() const { return governor_ != nullptr; }
    /// Whether it counts the moves and poses of the nodes below it.
    bool IsFigureRoot() const { return clock_ != nullptr; }
    /// For nodes that steps move: pictures show them between their last two steps. Logic never sees that.
    void SetInterpolated(bool interpolated);

private:
    friend class Component;
    friend class Interpolation;
    friend class NameIndex;
    friend class PoseSource;
    friend class Scene;
    friend class SubtreeCopier;

    enum class WrittenAngles : uint8_t { None, Local, World };

    explicit Node(Scene& scene) : scene_(&scene) {}
    /// Copies the node's own values: no relatives and no components.
    Node(const Node& original);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (Component* component : components_) {
            if (T* match = ClassLink<T>::FromComponent(component)) matches.push_back(match);
        }
    }
    void CollectDescendants(std::vector<Node*>& nodes, Search search);
    void Adopt(Component* component, const ComponentKind& kind);
    std::vector<Node*>& Siblings() const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    const Node& Posed() const {
        if (pose_source_) pose_source_->Settle();
        return *this;
    }
    bool IsWorldStale() const { return world_stale_ || (governor_ && governor_->Generation != seen_generation_); }
    const Node& Resolved() const {
        if (IsWorldStale()) ResolveWorld();
        return *this;
    }
    void ResolveWorld() const;
    void InvalidateWorld();
    /// Invalidates the children, unless none of them has been worked out since they were last invalidated.
    void InvalidateChildren();
    /// The clock that the nodes below this one follow.
    PoseClock* ClockBelow() const { return clock_ ? clock_ : governor_; }
    PoseClock& OwnClock();
    /// Follows `above` from now on, with all below it, and counts as moved.
    void Regovern(PoseClock* above);
    /// Whether anything below it keeps its clock eager.
    bool KeepsEager() const;
    /// This node leaves its parent: the figure it hung on may no longer need to be eager.
    void NoteLeaving() const;
    bool HasWatchers() const;
    void NotifyWatchers();

    mutable Mat4 world_{1};
    mutable Quat world_rotation_ = kNoRotation;
    Quat rotation_ = kNoRotation;
    Vec3 position_ = kZero;
    Vec3 scale_ = kOne;
    Node* parent_ = nullptr;
    PoseSource* pose_source_ = nullptr;
    /// Set on a figure's root: counts its moves and poses.
    PoseClock* clock_ = nullptr;
    /// The clock of the nearest figure root above, and its count when the world matrix was last worked out.
    PoseClock* governor_ = nullptr;
    mutable uint32_t seen_generation_ = 0;
    mutable uint32_t world_version_ = 0;
    mutable bool world_stale_ = true;
    /// False only while every child is known to be stale, so that moving this node again need not look at them.
    mutable bool children_may_be_fresh_ = true;
    bool watched_ = false;
    bool active_self_ = true;
    bool active_ = true;
    bool template_ = false;
    bool private_ = false;
    bool interpolated_ = false;
    bool destroyed_ = false;
    WrittenAngles written_angles_ = WrittenAngles::None;
    uint8_t layer_ = 0;
    uint32_t calls_ = 0;
    std::vector<Node*> children_;
    std::vector<Component*> components_;

    Vec3 angles_ = kZero;
    /// The world rotation at the time `angles_` was written as world angles.
    Quat angles_rotation_ = kNoRotation;

    Scene* scene_;
    NameEntry* name_ = nullptr;
    NameEntry* tag_ = nullptr;
    Node* previous_namesake_ = nullptr;
    Node* next_namesake_ = nullptr;
};

}  // namespace zv
