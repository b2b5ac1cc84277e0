/*
 * Ends nodes and components in two phases: first all that are due hear of it, then they are freed.
 * Destroy only queues an object; FlushDestroyed, run once a frame, counts the delays down, retires
 * what is due, has Forget take it off the scene's lists, and deletes it. The scene's destructor
 * keeps the same order for everything at once.
 */
#include "engine/scene/name_index.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace zv {

Scene::~Scene() {
    closing_ = true;
    // The scene is going as a whole, so behaviours are spared the news of each other's going.
    for (const KindList& list : kinds_) {
        for (const Component* component : list.Components) component->node_->calls_ = 0;
    }
    std::vector<Component*> retired;
    // Loops by index here and in Retire, because the calls made may add to the very list being
    // walked, which would invalidate iterators.
    for (size_t i = 0; i < roots_.size(); ++i) Retire(*roots_[i], retired);
    // Retiring still needs the scheduler, to stop routines and note changes, so it goes only now.
    scheduler_.reset();
    for (Node* root : roots_) delete root;
    for (Node* root : templates_) delete root;
    while (!systems_.empty()) systems_.pop_back();
}

void Scene::Destroy(Object& object, float delay) {
    doomed_.push_back({object, delay});
}

void Scene::Retire(Component& component, std::vector<Component*>& retired) {
    // Makes a second call harmless; FlushDestroyed relies on this when it retires the same nodes
    // twice.
    if (std::exchange(component.destroyed_, true)) return;
    retired.push_back(&component);
    if (component.Kind().IsBehaviour) static_cast<Behaviour&>(component).StopRoutines();
    // With destroyed_ set, this ends the running state, so OnDisable comes before OnDestroy.
    component.Refresh();
    if (component.created_) Guarded(component, [&] { component.OnDestroy(); });
}

void Scene::Retire(Node& node, std::vector<Component*>& retired) {
    node.destroyed_ = true;
    node.RefreshActive();
    for (size_t i = 0; i < node.components_.size(); ++i) Retire(*node.components_[i], retired);
    for (size_t i = 0; i < node.children_.size(); ++i) Retire(*node.children_[i], retired);
}

void Scene::Forget(const std::vector<Component*>& retired) {
    const auto is_destroyed = [](const Component* component) { return component->destroyed_; };
    std::vector<const ComponentKind*> swept;
    for (const Component* component : retired) {
        // Each kind's list is swept once, however many of its components go. This must happen
        // before they are freed, as the test reads destroyed_.
        if (std::ranges::find(swept, component->kind_) != swept.end()) continue;
        swept.push_back(component->kind_);
        std::erase_if(ListOf(component->Kind()), is_destroyed);
    }
    std::erase_if(fresh_, is_destroyed);
    scheduler_->DropStopped();
}

void Scene::FlushDestroyed() {
    // A delay of 0.05 s at 0.02 s a frame leaves 0.03, 0.01, then -0.01, so the object goes at the
    // third flush.
    for (Doomed& doomed : doomed_) doomed.Delay -= Time::Delta();

    // Everything due hears of its end before anything is freed; those calls may doom more.
    std::vector<Component*> retired;
    std::vector<Ref<Object>> due;
    for (size_t i = 0; i < doomed_.size(); ++i) {
        Object* target = doomed_[i].Target.Get();
        if (!target || doomed_[i].Delay > 0) continue;
        due.emplace_back(target);
        if (auto* node = dynamic_cast<Node*>(target)) {
            Retire(*node, retired);
        } else {
            Retire(static_cast<Component&>(*target), retired);
        }
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.Target || doomed.Delay <= 0; });
    if (due.empty()) return;

    // Those calls may also have put something new under a doomed node.
    for (const Ref<Object>& target : due) {
        // Objects doomed during this second pass stay queued until the next flush, as doomed_ has
        // already been cleared of what was due.
        if (auto* node = dynamic_cast<Node*>(target.Get())) Retire(*node, retired);
    }
    Forget(retired);
    for (const Ref<Object>& target : due) {
        if (auto* node = dynamic_cast<Node*>(target.Get())) {
            node->NoteLeaving();
            std::erase(node->Siblings(), node);
        } else if (auto* component = static_cast<Component*>(target.Get())) {
            Node& holder = *component->node_;
            // The component may go without having called StopWatchingMoves, so its figure is told
            // here to check again.
            if (component->watches_moves_ && holder.governor_) holder.governor_->Recheck = true;
            std::erase(holder.components_, component);
        }
        // If the target was already freed along with a parent, or was doomed twice, the reference
        // is null and nothing is deleted.
        delete target.Get();
    }
}

}  // namespace zv
