#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A box that she can pull over herself. It has a parent only while she wears it.
class CardboardBoxScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);

    void Update() override;

    bool IsWorn() const;

private:
    void PutOn();
    void Drop();
};

}  // namespace zv
