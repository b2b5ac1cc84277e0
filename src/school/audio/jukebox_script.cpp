/*
 * Plays the school's music as layers that run together, and lets a special track take their place.
 * Update fades the special tracks while Egg is set, and otherwise fades the layers towards the one
 * that fits her sanity. Volume is the shared target level: StartStopMusic and KillVolume change
 * it, and the fades follow it from frame to frame. StartMusic is false while the layers still have
 * to be started, which waits until the school bell is quiet.
 */
#include "school/audio/jukebox_script.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/time/clock_script.h"
#include "school/time/school_atmosphere.h"

namespace zv {
namespace {

constexpr int kTrackSets = 5;
constexpr float kUsualVolume = 0.25f;
constexpr float kSpecialTrackVolume = 0.5f;
constexpr float kFastFade = 10;
constexpr float kFullLayerSanity = 66.666664f;
constexpr float kHalfLayerSanity = 33.333332f;

/// By real time, so that it goes on while the game is paused.
void Fade(AudioSource& source, float target, float speed) {
    source.Volume = MoveTowards(source.Volume, target, speed * Time::kFrameLength);
}

int AtmosphereIndex() {
    switch (SchoolAtmosphere::Type()) {
        case SchoolAtmosphereType::High:
            return 3;
        case SchoolAtmosphereType::Medium:
            return 2;
        default:
            return 1;
    }
}

// A menu that is not set counts as closed.
bool EggMenuOpen(const ZelvireScript& zelvire) {
    return Facet<ZelvireScreen>(zelvire).EasterEggMenu && Facet<ZelvireScreen>(zelvire).EasterEggMenu->IsActive();
}

bool IsInMenu(const ZelvireScript& zelvire) {
    return Facet<ZelvireMethods>(zelvire).IsPaused() || EggMenuOpen(zelvire);
}

/// The keys of the easter-egg menu that each choose a track of their own, by the name of its source.
struct KeyTrack {
    std::initializer_list<Key> Keys;
    std::string_view Source;
};
const KeyTrack kKeyTracks[] = {
    {{Key::T, Key::Digit4}, "AttackOnTitan"},
    {{Key::P}, "Nuclear"},
    {{Key::H}, "Hatred"},
    {{Key::B}, "Sukeban"},
    {{Key::X, Key::Z}, "Slender"},
    {{Key::G}, "Galo"},
    {{Key::L}, "Hitman"},
    {{Key::S}, "Skeletons"},
    {{Key::K}, "DK"},
    {{Key::C}, "Touhou"},
    {{Key::F}, "Falcon"},
    {{Key::O}, "Punch"},
    {{Key::U}, "Megalovania"},
    {{Key::Q}, "Metroid"},
    {{Key::Y}, "Ninja"},
    {{Key::E, Key::M, Key::Digit1, Key::Digit2, Key::Digit7, Key::F5, Key::W}, "Ebola"},
};

}  // namespace

// Switching the jukebox off stopped its sources. A special track, such as her own music, starts again in the first
// update, once its source is back on, or nothing would play while the layers wait for it to end.
void JukeboxScript::OnEnable() {
    StartMusic = false;
}

void JukeboxScript::OnDisable() {
    // Only tracks that are sounding at this moment are noted, so Update does not start one that
    // had already ended.
    for (const Ref<AudioSource>& track : SpecialTracks) {
        if (track->IsPlaying()) interrupted_.Add(track);
    }
}

void JukeboxScript::Start() {
    // With no theme chosen yet the draw gives 0 to 4, and 0 keeps the scene's own Current. Once a
    // theme is in use, each further call steps on by one, so 2 becomes 3 and 5 wraps to 1.
    BGM = BGM == 0 ? Random::Range(0, kTrackSets) : WrapCursor(BGM + 1, 1, kTrackSets);
    if (BGM != 0) Current = TrackSets[BGM];

    if (!SchoolGlobals::SchoolAtmosphereSet) {
        SchoolGlobals::SchoolAtmosphereSet = true;
        SchoolGlobals::SchoolAtmosphere = 1;
    }
    const int index = AtmosphereIndex();
    FullSanity->Clip = Current.Full[index];
    HalfSanity->Clip = Current.Half[index];
    NoSanity->Clip = Current.No[index];

    Volume = kUsualVolume;
    // From 0 the layer fades in instead of starting at its full level.
    FullSanity->Volume = 0;
}

void JukeboxScript::Update() {
    for (const Ref<AudioSource>& track : interrupted_) track->Play();
    interrupted_.Clear();
    // M also chooses a track in the easter-egg menu, so it may switch the music only while no menu
    // is open.
    if (Input::Pressed(Key::M) && !IsInMenu(*Zelvire)) StartStopMusic();

    if (Egg) {
        for (const Ref<AudioSource>& track : SpecialTracks) Fade(*track, Volume * Dip, kFastFade);
    } else if (!Clock->SchoolBell->IsPlaying()) {
        FadeLayers();
    }
    OfferKeyTracks();
}

void JukeboxScript::OfferKeyTracks() {
    const ZelvireScript& zelvire = *Zelvire;
    if (Facet<ZelvireMethods>(zelvire).IsPaused() || Facet<ZelvireState>(zelvire).Noticed ||
        !Facet<ZelvireActions>(zelvire).CanMove || !EggMenuOpen(zelvire))
        return;
    // A special track that is still playing has to end or be stopped before a key can choose
    // another.
    if (std::ranges::any_of(SpecialTracks, [](const Ref<AudioSource>& track) { return track->IsPlaying(); })) return;
    const KeyTrack* chosen = std::ranges::find_if(kKeyTracks, [](const KeyTrack& row) {
        return std::ranges::any_of(row.Keys, [](Key key) { return Input::Pressed(key); });
    });
    if (chosen != std::end(kKeyTracks)) PlaySpecialTrack(chosen->Source);
}

void JukeboxScript::PlaySpecialTrack(std::string_view source) {
    const auto track = std::ranges::find_if(
        SpecialTracks, [&](const Ref<AudioSource>& special) { return special->GetNode().Name() == source; });
    // The error comes before anything is changed, so an unknown name leaves the layers as they
    // were.
    if (track == SpecialTracks.end()) throw Error("The jukebox has no special track {}", source);
    KillVolume();
    Egg = true;
    (*track)->Play();
}

void JukeboxScript::FadeLayers() {
    const float sanity = Facet<ZelvireMethods>(Zelvire).Sanity();
    const AudioSource& heard = sanity >= kFullLayerSanity   ? *FullSanity
                               : sanity >= kHalfLayerSanity ? *HalfSanity
                                                            : *NoSanity;
    // The layers start in the same frame and go on playing at volume 0, so a change of sanity is
    // only a crossfade. At sanity 50 HalfSanity is heard: with the usual values it tends to 0.25 x
    // 1 - 0 = 0.25, and the other two to 0.
    for (AudioSource* layer : {&*FullSanity, &*HalfSanity, &*NoSanity}) {
        if (!StartMusic) layer->Play();
        Fade(*layer, layer == &heard ? Volume * Dip - ClubDip : 0, FadeSpeed);
    }
    StartMusic = true;
}

// Volume tells which way to switch. If it is not 0, it is kept in LastVolume and set to 0, so the
// next call finds 0 and restarts the music. A playing Custom track is stopped instead, and the
// layers restart in the same call.
void JukeboxScript::StartStopMusic() {
    if (Custom->IsPlaying()) {
        Egg = false;
        Custom->Stop();
    } else if (Volume != 0) {
        LastVolume = Volume;
        FadeSpeed = kFastFade;
        Volume = 0;
        return;
    }
    FadeSpeed = 1;
    // The next theme brings new clips, which FadeLayers has to start.
    StartMusic = false;
    Start();
    // This must follow Start, which has just put Volume back to 0.25.
    if (LastVolume != 0) Volume = LastVolume;
}

void JukeboxScript::KillVolume() {
    // The layers are set to 0 directly because FadeLayers does not run while Egg is set, so
    // nothing else would bring them down.
    FullSanity->Volume = HalfSanity->Volume = NoSanity->Volume = 0;
    Volume = kSpecialTrackVolume;
}

void JukeboxScript::GameOver() {
    for (const Ref<AudioSource>& track : SpecialTracks) track->Stop();
    if (Confession) Confession->Stop();
    for (AudioSource* layer : {&*FullSanity, &*HalfSanity, &*NoSanity}) layer->Stop();
    // Layers that were still waiting for the bell must not begin now.
    StartMusic = true;
}

void JukeboxScript::PlayJojo() {
    PlaySpecialTrack("Jojo");
}

void JukeboxScript::PlayCustom() {
    Egg = true;
    KillVolume();
    // The source has to be on before it can play.
    Custom->SetEnabled(true);
    Custom->Play();
}

}  // namespace zv
