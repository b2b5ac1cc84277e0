#include "school/props/piano_script.h"

#include "engine/audio/audio_source.h"
#include "player/prompts/prompt_script.h"

namespace zv {

void PianoScript::Update() {
    const float fill = Prompt->Fill(kPromptA);
    if (fill == 0 || fill == 1) return;
    // The circle stays empty until the button is let go.
    Prompt->SetFill(kPromptA, 0);
    Notes[ID]->Play();
    ID = (ID + 1) % Notes.Size();
}

}  // namespace zv
