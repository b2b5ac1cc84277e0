#pragma once

#include "engine/core/array.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The tug of war of a struggle: her opponent pushes a button's glyph one way, and each press of it the other.
/// To start one, set `Student`, `Strength` and `Struggling`, and show its node.
class StruggleBarScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, Spikes);
    /// 1 to 4 are the glyphs of A, B, X and Y; 0 marks where they start.
    Array<Ref<Sprite>> ButtonPrompts;

    Ref<StudentScript> Student;
    float Strength = 1;
    bool Struggling = false, Invincible = false;
    Button CurrentButton{};
    int ButtonID = 0;
    float ButtonTimer = 0, Intensity = 0;
    /// -100 loses and 100 wins.
    float Victory = 0;

    void OnCreate() override;
    void Update() override;

    void ChooseButton();
    /// Her opponent wins.
    void HeroWins();

private:
    void Wrestle();
};

}  // namespace zv
