#pragma once

#include <string>
#include "home/house/home_hub.h"

namespace zv {

/// A ring of things that turns to bring the chosen one to the front, where it spins. The ring lies in front of this
/// node, in its own space.
class HomeCarousel : public HomeActivityScript {
public:
    struct Item {
        /// A template.
        Ref<Node> Model;
        std::string Name, Desc, Buff;
    };

    Array<Item> Items;
    WIRED(Node, Ring);
    WIRED(Label, NameLabel);
    WIRED(Label, DescLabel);
    WIRED(Label, BuffLabel);
    /// Degrees a second.
    float RotationSpeed = 70;

    float TargetRotation = 0;
    float Rotation = 0;
    int Selected = 0;

protected:
    /// Stands a copy of the model at the ring's next place.
    Node& AddToRing(const Node& model);
    /// Grows or shrinks the ring with the window, and turns it.
    void MoveRing();
    /// Tells whether a tap has moved the selection.
    bool Browse();
    void Describe(const Item& item);
};

/// The drawer from which she picks the day's lucky charm.
class HomeCharmChangerScript : public HomeCarousel {
public:
    WIRED(Label, ButtonLabel);

    void UpdateCharmLabels();

    void Start() override;
    void Update() override;
};

/// The shelf of manga. Each five raise one trait, must be read in order, and cost her the next morning.
class HomeMangaScript : public HomeCarousel {
public:
    WIRED(Node, MysteryManga);
    WIRED(Label, ButtonLabel);
    WIRED(Node, AreYouSure);
    WIRED(Node, MangaGroup);
    WIRED(Label, RequiredLabel);
    WIRED(Label, CurrentLabel);

    void UpdateMangaLabels();
    void UpdateCurrentLabel();

    void Start() override;
    void Update() override;

private:
    bool CanRead() const;
    void Ask(bool asking);
    void Read();
    void ReadDeveloperKeys();
};

}  // namespace zv
