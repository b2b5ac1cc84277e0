/*
 * Copies a node and all below it, components included, under a given parent. The constructor
 * gathers the originals parents first and notes a new handle for each in its slot; CopyUnder then
 * builds the copies, and the destructor clears the notes. Both Instantiate overloads go through
 * Run and differ only in how they place the copy, which happens before its components are handed
 * to Scene::Create.
 */
#include "engine/scene/name_index.h"
#include "engine/scene/scene.h"

namespace zv {

/// Allots the handles of the whole copy first, so that each Ref's copy constructor can already point into it.
class SubtreeCopier {
public:
    template <class Placement>
    static Node& Run(const Node& original, Node* parent, Placement place) {
        Scene& scene = original.GetScene();
        const size_t first_fresh = scene.fresh_.size();
        // The temporary copier dies at the end of this statement, so copying_ is false again
        // before the renaming, placing and creating below.
        Node& copy = SubtreeCopier(original).CopyUnder(parent);
        copy.SetName(original.Name() + "(Clone)");
        place(copy);
        if (scene.open_) {
            // Takes only what this copy added: with 3 entries before and 5 now, entries 3 and 4
            // are created and the first 3 keep waiting.
            std::vector<Component*> components(scene.fresh_.begin() + first_fresh, scene.fresh_.end());
            scene.fresh_.resize(first_fresh);
            scene.Create(std::move(components));
        }
        return copy;
    }

private:
    explicit SubtreeCopier(const Node& original) {
        Gather(original);
        HandleTable::copying_ = true;
    }

    ~SubtreeCopier() {
        HandleTable::copying_ = false;
        for (const Node* node : originals_) {
            SlotOf(*node).CopyIndex = 0;
            for (const Component* component : node->components_) SlotOf(*component).CopyIndex = 0;
        }
    }

    static HandleTable::Slot& SlotOf(const Object& object) { return HandleTable::slots_[object.GetHandle().Index]; }

    static void AllotCopy(const Object& object) {
        const Handle copy = HandleTable::Allot();
        SlotOf(object).CopyIndex = copy.Index;
    }

    static Node* CopyOf(const Node& node) {
        return static_cast<Node*>(HandleTable::Resolve(HandleTable::CopyOf(node.GetHandle())));
    }

    void Gather(const Node& node) {
        // Settles a stale pose now, before copying_ is set, so that ApplyPose does not run amid
        // the copying.
        node.Posed();
        originals_.push_back(&node);
        AllotCopy(node);
        for (const Component* component : node.components_) AllotCopy(*component);
        for (const Node* child : node.children_) Gather(*child);
    }

    Node& CopyUnder(Node* parent) {
        const Node& top = *originals_.front();
        const bool is_template = parent && parent->template_;
        // Parents come before their children in originals_, so CopyOf finds a parent's copy
        // already built and inserted.
        for (const Node* original : originals_) {
            Node& copy = *new Node(*original);
            // The copy constructor leaves name_ null, and the later SetName needs an entry to
            // unlink from.
            NameIndex::Link(copy, *original->name_);
            copy.children_.reserve(original->children_.size());
            copy.scene_->Insert(copy, original == &top ? parent : CopyOf(*original->parent_), is_template);
            copy.SetInterpolated(original->interpolated_);
            for (const Component* component : original->components_) {
                copy.Adopt(component->Kind().Copy(*component), component->Kind());
            }
        }
        return *CopyOf(top);
    }

    std::vector<const Node*> originals_;
};

Node& Instantiate(const Node& original, Ref<Node> parent) {
    return SubtreeCopier::Run(original, parent.Get(), [](Node&) {});
}

Node& Instantiate(const Node& original, const Vec3& position, const Quat& rotation, Ref<Node> parent) {
    return SubtreeCopier::Run(original, parent.Get(), [&](Node& copy) { copy.SetPose(position, rotation); });
}

}  // namespace zv
