/*
 * Runs two screens built on a turning ring of models. Each Start fills the ring through AddToRing
 * and writes the first labels; each Update calls MoveRing before it looks at input, so the ring
 * can still shrink away after the window has closed. Browse moves Selected and the ring's target
 * angle together, and the labels are rewritten only after a change. Equipping a charm just stores
 * its index, while reading a manga raises a trait and starts the fade that leaves the scene.
 */
#include "home/house/home_carousel.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "state/globals/collectible_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr int kMangaPerTrack = 5;

// Level is a reference into PlayerGlobals, so even a const Track writes to the player's real
// trait. There is one title more than there are manga, because levels run from 0 to 5.
struct Track {
    const char* Name;
    decltype(PlayerGlobals::Charisma)& Level;
    std::array<const char*, kMangaPerTrack + 1> Titles;
};

const Track kTracks[] = {
    {"Charisma", PlayerGlobals::Charisma, {"Innocent", "Friendly", "Charming", "Winsome", "Magnetic", "Spellbinding"}},
    {"Numbness",
     PlayerGlobals::Numbness,
     {"Stoic", "Somber", "Detatched", "Unemotional", "Desensitized", "Dead Inside"}},
    {"Enlightenment",
     PlayerGlobals::Enlightenment,
     {"Asleep", "Awoken", "Mindful", "Informed", "Eyes Open", "Omniscient"}},
};

// Manga count from 0 here: 0 to 4 belong to Charisma, 5 to 9 to Numbness, 10 to 14 to
// Enlightenment. An index of 15 or more would read past the table.
const Track& TrackOf(int manga) {
    return kTracks[manga / kMangaPerTrack];
}

// The collectibles are numbered from 1, the ring from 0.
bool IsCollected(int manga) {
    return CollectibleGlobals::GetMangaCollected(manga + 1);
}

}  // namespace

Node& HomeCarousel::AddToRing(const Node& model) {
    // The child count before the copy is added serves as its index. With 10 items, item 1 stands
    // at -36 degrees, so turning the ring by +36 brings it to where item 0 stood.
    const float angle = -360.0f * Ring->ChildCount() / Items.Size();
    Ring->SetLocalPosition({0, 0, 1.8f}).SetLocalScale(0).SetActive(false);
    return Instantiate(model, Ring).SetLocalPosition(Euler(0, angle, 0) * -kForward);
}

void HomeCarousel::MoveRing() {
    // Goes on after the window has closed until the ring has shrunk below a scale of 0.01 and is
    // switched off.
    if (!HomeWindow->Show && !Ring->IsActiveSelf()) return;
    Ring->EaseLocalScale(HomeWindow->Show ? kOne : kZero);
    Ring->SetActive(HomeWindow->Show || Ring->LocalScale().x >= 0.01f);
    Ease(Rotation, TargetRotation);
    Ring->SetLocalYaw(Rotation);
    for (int i = 0; i < Ring->ChildCount(); ++i) {
        Node& model = Ring->Child(i);
        // The others turn against the ring, which cancels its yaw and keeps them facing one way.
        // The selected one spins on from its present angle.
        model.SetLocalYaw(i == Selected ? model.LocalEulerAngles().y + RotationSpeed * Time::Delta() : -Rotation);
    }
}

bool HomeCarousel::Browse() {
    // The two taps give +1, 0 or -1 steps. The target is not brought back into 0 to 360, so a step
    // from the last item to the first turns the ring on by one place instead of all the way back.
    TargetRotation += 360.0f / Items.Size() * (InputManager->TappedRight - InputManager->TappedLeft);
    return InputManager->StepHorizontal(Selected, 0, Items.Size() - 1);
}

void HomeCarousel::Describe(const Item& item) {
    NameLabel->Text = item.Name;
    DescLabel->Text = item.Desc;
    BuffLabel->Text = item.Buff;
}

void HomeCharmChangerScript::Start() {
    for (const Item& charm : Items) AddToRing(*charm.Model);
    UpdateCharmLabels();
}

void HomeCharmChangerScript::UpdateCharmLabels() {
    Describe(Items[Selected]);
    ButtonLabel->Text = Selected == PlayerGlobals::CharmEquipped ? "Equipped" : "Wear";
}

void HomeCharmChangerScript::Update() {
    MoveRing();
    if (!TakesInput()) return;
    if (Browse()) UpdateCharmLabels();
    if (Input::Pressed(Button::A)) {
        PlayerGlobals::CharmEquipped = Selected;
        UpdateCharmLabels();
    }
    if (Input::Pressed(Button::B)) HandBack();
}

void HomeMangaScript::Start() {
    for (int manga = 0; manga < Items.Size(); ++manga) {
        // Covers are chosen once, here. A manga collected later changes its labels but not its
        // model on the ring.
        AddToRing(IsCollected(manga) ? *Items[manga].Model : *MysteryManga).SetLocalScale(1.45f);
    }
    Ask(false);
    UpdateMangaLabels();
}

// The place within the track must equal the trait's level: manga 7 has place 2 and needs Numbness
// at exactly 2. At level 5 no place matches, so a finished track offers nothing more.
bool HomeMangaScript::CanRead() const {
    return IsCollected(Selected) && Selected % kMangaPerTrack == TrackOf(Selected).Level;
}

void HomeMangaScript::UpdateCurrentLabel() {
    const Track& track = TrackOf(Selected);
    const int level = track.Level;
    // The clamp guards only the title lookup; the number is printed as stored.
    CurrentLabel->Text =
        fmt::format("Current {} Level: {} ({})", track.Name, level, track.Titles[std::clamp(level, 0, kMangaPerTrack)]);
}

void HomeMangaScript::UpdateMangaLabels() {
    UpdateCurrentLabel();
    ButtonLabel->Text = CanRead() ? "Read" : "";
    if (!IsCollected(Selected)) {
        RequiredLabel->Text = "You have not yet collected this manga.";
        return Describe({nullptr, "?????", "?????", "?????"});
    }
    const Track& track = TrackOf(Selected);
    const int place = Selected % kMangaPerTrack;
    RequiredLabel->Text = place < track.Level ? "You have already read this manga."
                                              : fmt::format("Required {} Level: {}", track.Name, place);
    Describe(Items[Selected]);
}

void HomeMangaScript::Update() {
    MoveRing();
    if (!TakesInput()) return;
    // While the question is open the ring can't be browsed, so Read acts on the manga that was
    // asked about.
    if (AreYouSure->IsActiveSelf()) {
        if (Input::Pressed(Button::A)) Read();
        if (Input::Pressed(Button::B)) Ask(false);
        return;
    }
    if (Browse()) UpdateMangaLabels();
    if (Input::Pressed(Button::A) && CanRead()) {
        Ask(true);
    } else if (Input::Pressed(Button::B)) {
        HandBack();
    }
    ReadDeveloperKeys();
}

void HomeMangaScript::Ask(bool asking) {
    AreYouSure->SetActive(asking);
    MangaGroup->SetActive(!asking);
}

void HomeMangaScript::Read() {
    // Raising the level also makes the next manga of this track the readable one. The window stays
    // open, but the fade stops further input.
    TrackOf(Selected).Level += 1;
    HomeGlobals::LateForSchool = true;
    AreYouSure->SetActive(false);
    HomeDarkness->FadeOut = true;
}

void HomeMangaScript::ReadDeveloperKeys() {
    if (Input::Pressed(Key::S)) {
        // Settled before the loop, since the loop changes Charisma itself. Charisma alone decides
        // whether all three traits start over.
        const bool start_over = PlayerGlobals::Charisma >= kMangaPerTrack;
        for (const Track& track : kTracks) track.Level = start_over ? 0 : track.Level + 1;
        UpdateMangaLabels();
    }
    if (Input::Pressed(Key::Space)) {
        for (int manga = 1; manga <= Items.Size(); ++manga) CollectibleGlobals::SetMangaCollected(manga, true);
        UpdateMangaLabels();
    }
}

}  // namespace zv
