#pragma once

#include "home/house/home_hub.h"

namespace zv {

/// The corkboard's pointer, which finds the pinned photograph under it.
class HomeCursorScript : public Behaviour {
public:
    WIRED(PhotoGalleryScript, PhotoGallery);
    /// The frame around `Photograph`.
    WIRED(Node, Highlight);
    Ref<Node> Photograph;

    void Update() override;
    void OnDisable() override;
};

/// Opens and closes the corkboard in her room.
class HomeCorkboardScript : public HomeActivityScript {
public:
    /// Before the gallery, so that the press that ends its viewing or arranging doesn't also close the board.
    static constexpr int kOrder = -1;

    WIRED(PhotoGalleryScript, PhotoGallery);
    WIRED(Node, CorkboardLabel);

    void Open();
    void Update() override;
};

}  // namespace zv
