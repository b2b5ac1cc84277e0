#pragma once

#include <memory>

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "player/fwd.h"
#include "social/fwd.h"

namespace zv {

class HomeCursorScript;

/// Her photographs in a grid of five by five: a page of the phone, or the tray of the corkboard.
class PhotoGalleryScript : public Behaviour {
public:
    static constexpr int kSide = 5;

    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(Node, LoadingScreen);
    WIRED(Node, Gallery);
    WIRED(Node, Highlight);
    /// The enlarged picture.
    WIRED(Picture, ViewPhoto);
    /// By slot. The corkboard shows no hearts.
    Array<Ref<Picture>> Photographs;
    Array<Ref<Node>> Hearts;
    std::shared_ptr<Texture> NoPhoto;

    // On the phone only; she is there only at school.
    Ref<PauseScreenScript> PauseScreen;
    Ref<ZelvireScript> Zelvire;
    Ref<TaskManagerScript> TaskManager;

    // On the corkboard only.
    bool Corkboard = false;
    Ref<HomeCursorScript> Cursor;
    /// The template of a pinned photograph, and their parent.
    Ref<Node> Photograph, CorkboardPanel;
    Ref<Node> MovingPhotograph;

    int Column = 1, Row = 1;
    bool Viewing = false, Adjusting = false, Moving = false;
    /// A photograph of Ravoza may be used.
    bool CanAdjust = true;
    /// Where the enlarged picture shrinks back to.
    Vec3 Destination{0};
    Vec2 PreviousPosition{0}, MouseDelta{0};

    int CurrentIndex() const { return Column + kSide * (Row - 1); }
    /// The local place of a slot in the grid.
    static Vec3 PlaceOf(int column, int row) { return {150 * column - 450, 225 - 75 * row, 0}; }

    /// Loads the stored photographs, one in a frame, and then shows the gallery. Start it on an active behaviour.
    Routine GetPhotos();
    void UpdateButtonPrompts();

    void Update() override;

private:
    bool HoldsPhoto() const;
    bool OffersUse() const;
    void Forget(int slot);
    void ShowHearts(bool shown);
    void UpdateSelecting();
    void UpdateViewing();
    void View();
    void Use();
    void Pin();
    void UpdateMoving();
    void UpdatePointing();
};

/// Gives a picture that texture, trimmed to its own shape.
void ShowTrimmed(Picture& picture, std::shared_ptr<Texture> texture);

}  // namespace zv
