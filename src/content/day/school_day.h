#pragma once

#include <functional>
#include <vector>

#include "content/school/school_world.h"
#include "content/ui/interface.h"
#include "engine/scene/scene.h"

namespace zv {

/// The school scene while it is being built: each feature adds its objects to it and wires them to the others'.
class SchoolDay {
public:
    explicit SchoolDay(Scene& scene)
        : World(BuildSchoolWorld(scene)), scene_(scene), hud_(InterfaceOf(scene).Hud.Panel("HUD")) {}

    const SchoolWorld World;

    Scene& GetScene() const { return scene_; }
    /// The place for what is shown during play. Its panel is her `HUD`, which fades when the game ends.
    Ui Hud() const { return hud_; }
    /// A new top node with one behaviour on it.
    template <class T>
    T& Add(std::string_view name) {
        return scene_.NewNode(name).Add<T>();
    }
    /// The scene's one component of that class, which must have been built already.
    template <class T>
    T& The() const {
        return *scene_.FindFirst<T>(Search::All);
    }

    /// Runs when every feature has been built.
    void Later(std::function<void()> wiring) { later_.push_back(std::move(wiring)); }
    /// Points each field at the scene's one component of its class, when every feature has been built.
    template <class... T>
    void Link(Ref<T>&... fields) {
        Later([this, &fields...] { ((fields = scene_.FindFirst<T>(Search::All)), ...); });
    }
    void Finish() {
        for (size_t i = 0; i < later_.size(); ++i) std::exchange(later_[i], nullptr)();
    }

private:
    Scene& scene_;
    Ui hud_;
    std::vector<std::function<void()>> later_;
};

}  // namespace zv
