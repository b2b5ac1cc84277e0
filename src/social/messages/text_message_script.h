#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// One bubble of a conversation, which grows in.
class TextMessageScript : public Behaviour {
public:
    WIRED(Label, Label);
    /// An attached picture; a bubble too small for one has none.
    Ref<Node> Image;
    bool Attachment = false;

    void Start() override;
    void Update() override;
};

}  // namespace zv
