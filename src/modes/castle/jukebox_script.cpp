/*
 * Replaces an opening clip with its looping main part as the opening runs out, with Boss choosing
 * the theme.
 */
#include "modes/castle/jukebox_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"

namespace zv {

void ZelvaniaJukeboxScript::Update() {
    AudioSource& source = *GetNode().Get<AudioSource>();
    // Looking one frame ahead makes the change before the clip has ended.
    if (source.Clip.Length() < source.Time() + Time::Delta()) {
        source.Clip = Boss ? BossMain : ApproachMain;
        source.Loop = true;
        source.Play();
    }
}

void ZelvaniaJukeboxScript::BossBattle() {
    AudioSource& source = *GetNode().Get<AudioSource>();
    source.Clip = BossIntro;
    source.Loop = false;
    source.Volume = 0.25f;
    source.Play();
    Boss = true;
}

}  // namespace zv
