#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class BlowtorchScript;

/// The rack of three blowtorches over which she heats the ritual knife. Once a torch is taken down it is off for good.
class KnifeDetectorScript : public Behaviour {
public:
    static constexpr float kHeatingSeconds = 5;
    static constexpr int kTorches = 3;

    /// Index 0 is not used.
    Array<Ref<BlowtorchScript>> Blowtorches;
    WIRED(Node, HeatingSpot);
    WIRED(Node, Torches);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    float Timer = 0;

    void Start() override;
    void Update() override;

private:
    void SwitchOff();
    void OfferPrompt(bool offered);
    void Heat();
};

}  // namespace zv
