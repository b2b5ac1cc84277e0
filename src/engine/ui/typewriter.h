#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace zv {

/// Types out the label on its node, in real time. It starts over when the text changes, and waits while the label is
/// disabled.
class Typewriter : public Behaviour {
public:
    float CharsPerSecond = 30;
    /// Pauses in seconds, after the end of a sentence and after a comma.
    float DelayOnPeriod = 0;
    float DelayOnComma = 0;

    bool IsTyping() const;
    /// Shows the whole text at once.
    void Finish();
    void Restart();

    void OnEnable() override { Restart(); }
    void LateUpdate() override;

private:
    float PauseAfter(char32_t letter) const;

    std::string text_;
    float wait_ = 0;
};

}  // namespace zv
