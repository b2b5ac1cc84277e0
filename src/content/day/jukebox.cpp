/*
 * Sets up the day's music: a jukebox with looping tracks, the theme clips it chooses from, the
 * card that credits a song, and the point where sound is heard. The tracks are created silent, and
 * nothing here starts them; the jukebox script receives them through its fields. The player must
 * exist already, because two of her facets are given the jukebox and the card, and the listening
 * point is attached to her.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "engine/audio/audio_source.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/audio_listener_script.h"
#include "school/audio/jukebox_script.h"
#include "school/audio/music_credit_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

/// The hidden looks' tracks, by the names that the jukebox knows them by.
constexpr std::pair<const char*, const char*> kEggTracks[] = {
    {"AttackOnTitan", "egg_giants"}, {"Nuclear", "egg_soldier"},    {"Hatred", "egg_ink_rage"},
    {"Sukeban", "egg_captain"},      {"Slender", "egg_tall_quiet"}, {"Galo", "egg_blaze"},
    {"Hitman", "egg_agent"},         {"Skeletons", "egg_spooky"},   {"DK", "egg_big_heads"},
    {"Touhou", "egg_frost"},         {"Falcon", "egg_racer"},       {"Punch", "egg_plain_hero"},
    {"Megalovania", "egg_jester"},   {"Metroid", "egg_diver"},      {"Ninja", "egg_shinobi"},
    {"Ebola", "egg_moth"},           {"Jojo", "egg_stand"},
};

constexpr const char* kThemes[] = {"school_lanterns", "school_bicycles", "school_petals", "school_lunchbox",
                                   "school_rooftops"};

// The array begins with one blank element, so low, medium and high land at 1, 2 and 3. Clip names
// are put together from the parts, as in "music/school_petals_low_half", so each theme needs nine
// recordings.
Array<AudioClip> Layer(std::string_view theme, std::string_view sanity) {
    Array<AudioClip> clips(1);
    for (const char* atmosphere : {"low", "medium", "high"})
        clips.Add(AudioClip::Named(fmt::format("music/{}_{}_{}", theme, atmosphere, sanity)));
    return clips;
}

// Volume 0 matters: the tracks overlap in purpose, and each has to stay unheard until it is
// raised.
AudioSource& AddTrack(Node& jukebox, std::string_view name) {
    AudioSource& source = jukebox.AddChild(name).Add<AudioSource>().WithVolume(0);
    source.Loop = true;
    return source;
}

MusicCreditScript& AddMusicCredit(SchoolDay& day) {
    // Its slide is short, so the group is enlarged to carry it off the screen.
    const Ui corner = day.Hud().Anchored(Edge::Right).Group("MusicCredit", {-290, 190});
    // At this scale the card of 360 becomes 540 wide. Centred 290 in from the right edge, it ends
    // 20 short of it.
    corner->SetLocalScale(1.5f);
    Panel& panel = corner.Panel("Card");
    const Ui card = panel;
    card.DarkCard({}, {360, 84});
    // The script, the backing and both labels share the panel, so whatever is done to the panel
    // reaches the whole card.
    auto& credit = card->Add<MusicCreditScript>();
    credit.Panel = panel;
    credit.SongLabel = card.Text("", {0, 14}, text::kLight.Sized(22).Within(320));
    credit.BandLabel = card.Text("", {0, -15}, text::kLight.Sized(19).Colored(palette::kGold).Within(320));
    return credit;
}

}  // namespace

void AddJukebox(SchoolDay& day) {
    auto& jukebox = day.Add<JukeboxScript>("Jukebox");
    Node& node = jukebox.GetNode();
    jukebox.SFX = node.AddChild("SFX").Add<AudioSource>();
    jukebox.FullSanity = AddTrack(node, "FullSanity");
    jukebox.HalfSanity = AddTrack(node, "HalfSanity");
    jukebox.NoSanity = AddTrack(node, "NoSanity");
    jukebox.Custom = AddTrack(node, "Custom");
    // Custom takes index 0 and the looks' tracks follow from 1 in the order of their table. The
    // three sanity tracks stay out of this list.
    jukebox.SpecialTracks = {jukebox.Custom};
    for (const auto& [source, music] : kEggTracks) {
        // The node bears the name that the jukebox uses, while the clip comes from the second name
        // of the pair, so a recording can be replaced without touching the first.
        AudioSource& track = AddTrack(node, source);
        track.Clip = AudioClip::Named(fmt::format("music/{}", music));
        jukebox.SpecialTracks.Add(track);
    }
    // Index 0 is a blank set, which puts the five themes at 1 to 5.
    jukebox.TrackSets.Resize(1);
    for (const char* theme : kThemes)
        jukebox.TrackSets.Add({Layer(theme, "full"), Layer(theme, "half"), Layer(theme, "no")});
    // The first draw never reaches the last set, so that is the scene's own.
    jukebox.Current = jukebox.TrackSets.Last();
    day.Link(jukebox.Zelvire, jukebox.Clock);

    ZelvireScript& zelvire = day.The<ZelvireScript>();
    Facet<ZelvireSchool>(zelvire).Jukebox = jukebox;
    Facet<ZelvireScreen>(zelvire).MusicCredit = AddMusicCredit(day);

    auto& ears = day.Add<AudioListenerScript>("AudioListener");
    ears.GetNode().Add<AudioListener>();
    // The listener has its own object, and this child of the player, 1.4 above her origin, is the
    // target it is given.
    ears.Target = Facet<Behaviour>(zelvire).GetNode().AddChild("Listener", {0, 1.4f, 0});
}

}  // namespace zv
