/*
 * Runs the date between the suitor and the rival, from the prompt that offers it to the return of
 * both to their day. Update offers the prompt, BeginDate takes students, player, cameras and clock
 * out of normal play, and RunPhase then runs one step of Phase per frame until Close puts them
 * back. During the conversation a flag for each panel decides which menu gets the input. The
 * cursor methods turn rows and columns into array numbers counted from 1. Affection is loaded in
 * Start, feeds the bar, blush and smile, and is saved in Close.
 */
#include "social/dating/dating_minigame_script.h"

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/dating/dating_rules.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/dating_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr std::string_view kSmileAnim = "f02_smile_00", kPeekAnim = "f02_treePeeking_00";
constexpr std::string_view kEarpieceAnim = "insertEarpiece_00", kTurnAnim = "f02_turnAround_00";
constexpr int kSmileLayer = 1;
constexpr std::string_view kUnknownTopic = "??????????", kUnknownTopicIcon = "0";

// The three shots of the opening: over the grove, on to the suitor, then over his shoulder at her.
const Vec3 kGroveShot{48, 3, -44}, kGroveShotAngles{15, 90, 0};
const Vec3 kTreeShot{54, 1.25f, -45.25f}, kTreeShotAngles{0, 45, 0};
const Vec3 kSuitorShot{45.5f, 1.25f, -44.5f};
const Vec3 kShoulderShot{45.11f, 1.375f, -44};
// The turn closes on 90 by shares of what is left, so passing 89.9 counts as done instead of
// waiting for 90 exactly.
constexpr float kSuitorShotYaw = -45, kShoulderShotYaw = 90, kShoulderShotTurned = 89.9f;
constexpr float kShotRate = 0.02f;
constexpr float kOpeningSeconds = 5, kEarpieceSeconds = 4;
/// She has turned round to face him.
constexpr float kRivalFacing = -90;

constexpr float kHighlightTop = 450, kRowHeight = 100;
constexpr float kRowOut = 750, kRowIn = 800;
// Column 1 lies at 125 - 375 = -250, column 3 at 0 and column 5 at 250; rows run the other way,
// from 250 down to -250.
constexpr float kCellSize = 125, kGridOrigin = 375;
constexpr int kGridSide = 5, kComplimentLines = 5, kComplimentSides = 2, kTraitCount = 3, kGiftSide = 2;
constexpr float kGrowRate = 10, kSlideAcceleration = 100, kSlideDone = 100;

void SwitchStudent(StudentScript& student, bool on) {
    Facet<Behaviour>(student).SetEnabled(on);
}

Node& MainCameraOf(const ZelvireScript& zelvire) {
    return Facet<ZelvireScreen>(zelvire).MainCamera->GetNode();
}

// The order of the tests matters: the index is checked before the item is read, and the reference
// before it is followed. An item that is absent counts as not worn.
bool IsShown(const Array<Ref<Node>>& items, int item) {
    return items.HasIndex(item) && items[item] && items[item]->IsActive();
}

}  // namespace

void DatingMinigameScript::Start() {
    Affection = DatingGlobals::Affection;
    AffectionBar->SetLocalScale({Affection / kFullAffection, 1, 1});
    CalculateAffection();
    // Read before the highlights are drawn, because UpdateComplimentHighlight paints the selected
    // background white and OriginalColor is what the highlights restore.
    OriginalColor = ComplimentBGs[1]->Tint;
    for (Node* panel : {ComplimentSet.Get(), GiveGift.Get(), ShowOff.Get(), Topics.Get()}) panel->SetLocalScale(0);
    DatingSimHUD->GetNode().SetActive(false);
    DatingSimHUD->SetAlpha(0);
    // Slot 0 is skipped, as the numbers start at 1. What was used on an earlier date is dimmed
    // from the saved globals, which also locks it.
    for (int topic = 1; topic < TopicIcons.Size(); ++topic) {
        if (DatingGlobals::GetTopicDiscussed(topic)) TopicIcons[topic]->SetAlpha(kDimmed);
    }
    for (int compliment = 1; compliment < ComplimentLabels.Size(); ++compliment) {
        if (DatingGlobals::GetComplimentGiven(compliment)) ComplimentLabels[compliment]->SetAlpha(kDimmed);
    }
    UpdateTopicHighlight();
    UpdateComplimentHighlight();
    UpdateTraitHighlight();
}

void DatingMinigameScript::Update() {
    OfferPrompt();
    // One hold starts one date.
    if (!Matchmaking && Prompt->Fired()) BeginDate();
    // On the frame the date begins, RunPhase follows BeginDate at once, so BeginDate must leave
    // Suitor and Rival set.
    if (Matchmaking) RunPhase();
}

void DatingMinigameScript::OfferPrompt() {
    if (Testing) {
        Prompt->SetEnabled(true);
    } else if (LoveManager->RivalWaiting) {
        if (!Rival) {
            Suitor = StudentManager->Students[kSuitorID];
            Rival = StudentManager->Students[kVivedaID];
        }
        if (Suitor && Rival && Facet<StudentDay>(Suitor).MeetTimer > 0 && Facet<StudentDay>(Rival).MeetTimer > 0) {
            Prompt->SetEnabled(true);
        }
    } else if (Prompt->IsEnabled()) {
        Prompt->Withdraw();
    }
}

void DatingMinigameScript::BeginDate() {
    // The Testing path enables the prompt without looking the two up, so they may still be empty
    // here.
    if (!Suitor || !Rival) {
        Suitor = StudentManager->Students[kSuitorID];
        Rival = StudentManager->Students[kVivedaID];
    }
    SwitchStudent(*Suitor, false);
    SwitchStudent(*Rival, false);
    // The smile is laid over her other clips with no weight; EaseHud raises it as affection grows.
    Facet<StudentBody>(Rival).CharacterAnimation->Overlay(kSmileAnim, kSmileLayer, 0);

    // Close undoes the stopped clock, the two cameras, the headset and the movement lock, so
    // something new held here usually needs its release there.
    StudentManager->Clock->StopTime = true;
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    HeartbeatCamera->SetActive(false);
    if (const Ref<Node>& headset = Facet<ZelvireRig>(Zelvire).Headset) headset->SetActive(true);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    Facet<Behaviour>(Zelvire).GetNode().PlaceAt(*PeekSpot);
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kPeekAnim);

    MainCameraOf(*Zelvire).SetPosition(kGroveShot).SetEulerAngles(kGroveShotAngles);
    WisdomLabel->Text = fmt::format("Wisdom: {}", DatingGlobals::GetSuitorTrait(kWisdomTrait));
    RoseIcon->SetEnabled(Facet<StudentTalk>(Suitor).Rose);
    Prompt->Withdraw();
    Matchmaking = true;
    UpdateTopics();
}

void DatingMinigameScript::RunPhase() {
    // Returns her to IdleAnim once the clip started by React is over. This happens before the
    // phase runs, so a clip started this frame is first checked on the next.
    if (!CurrentAnim.empty()) {
        Animation& animation = *Facet<StudentBody>(Rival).CharacterAnimation;
        if (animation[CurrentAnim].Finished()) {
            animation.CrossFade(Facet<StudentClips>(Rival).IdleAnim);
            CurrentAnim.clear();
        }
    }
    switch (Phase) {
        case kOpeningShot:
            return OpenWithShot();
        case kEarpieceIn:
            return InsertEarpiece();
        case kRivalTurns:
            return TurnRival();
        case kConversation:
            return Converse();
        case kSlideOut:
            return SlideOut();
        case kHudFade:
            return FadeHud();
        case kClosing:
            return Close();
        default:
            return;
    }
}

void DatingMinigameScript::OpenWithShot() {
    Panel->FadeTo(0);
    Timer += Time::Delta();
    Node& camera = MainCameraOf(*Zelvire);
    const float t = Timer * kShotRate;
    camera.SetPosition(Lerp(camera.Position(), kTreeShot, t));
    camera.SetEulerAngles(Lerp(camera.EulerAngles(), kTreeShotAngles, t));
    if (Timer <= kOpeningSeconds) return;

    Facet<StudentBody>(Suitor).CharacterAnimation->Restart(kEarpieceAnim, 0);
    Node& earpiece = *Facet<StudentBody>(Suitor).Earpiece;
    // It comes out of his hand and goes to the ear at which the figure wears it.
    earpiece_at_ear_ = earpiece.LocalPosition();
    earpiece_angles_ = earpiece.LocalEulerAngles();
    // The pose at the ear was read above while the earpiece still had its first parent. After this
    // call its local pose is relative to ItemParent and would no longer tell where the ear is.
    earpiece.AttachTo(*Facet<StudentBody>(Suitor).ItemParent);
    earpiece.SetActive(true);
    camera.SetPosition(kSuitorShot).SetEulerAngles({0, kSuitorShotYaw, 0});
    Rotation = kSuitorShotYaw;
    Timer = 0;
    Phase = kEarpieceIn;
}

void DatingMinigameScript::InsertEarpiece() {
    Timer += Time::Delta();
    if (Timer <= kEarpieceSeconds) return;

    Node& earpiece = *Facet<StudentBody>(Suitor).Earpiece;
    earpiece.AttachTo(*Facet<StudentBody>(Suitor).Head, earpiece_at_ear_, earpiece_angles_);
    Node& camera = MainCameraOf(*Zelvire);
    const float t = (Timer - kEarpieceSeconds) * kShotRate;
    camera.SetPosition(Lerp(camera.Position(), kShoulderShot, t));
    // The yaw is kept in Rotation and not read back from the camera, so the blend runs from -45 up
    // through 0 to 90 in whatever form the camera reports its angles.
    Rotation = Lerp(Rotation, kShoulderShotYaw, t);
    camera.SetEulerAngles({0, Rotation, 0});
    if (Rotation <= kShoulderShotTurned) return;

    Facet<StudentBody>(Rival).CharacterAnimation->Restart(kTurnAnim);
    AffectionBar->SetLocalScale({Affection / kFullAffection, 1, 1});
    DialogueLabel->Text = Greetings[AffectionLevel];
    CalculateMultiplier();
    DatingSimHUD->GetNode().SetActive(true);
    Timer = 0;
    Phase = kRivalTurns;
}

void DatingMinigameScript::TurnRival() {
    DatingSimHUD->FadeTo(1);
    Animation& animation = *Facet<StudentBody>(Rival).CharacterAnimation;
    if (!animation[kTurnAnim].Finished()) return;

    Facet<Behaviour>(Rival).GetNode().SetEulerAngles({0, kRivalFacing, 0});
    // The node now holds the turn that the clip had shown. The clip is set back to its start and
    // frozen, or its own turn would come on top of the node's while IdleAnim fades in.
    ClipState& turn = animation.Restart(kTurnAnim, 0);
    turn.Speed = 0;
    animation.CrossFade(Facet<StudentClips>(Rival).IdleAnim);
    PromptBar->ClearButtons();
    PromptBar->Write({.A = "Confirm", .B = "Back", .UpDown = "Select"});
    PromptBar->Show = true;
    Phase = kConversation;
}

void DatingMinigameScript::EaseHud() {
    if (AffectionGrow) {
        Approach(Affection, kFullAffection, kGrowRate);
        CalculateAffection();
    }
    const float warmth = Affection * kPerAffection;
    Facet<StudentMethods>(Rival).SetBlush(warmth);
    (*Facet<StudentBody>(Rival).CharacterAnimation)[kSmileAnim].Weight = warmth;
    Highlight->SetLocalY(Eased(Highlight->LocalPosition().y, HighlightTarget));
    for (int row = 1; row <= kOptionCount; ++row) {
        Options[row]->SetLocalX(Eased(Options[row]->LocalPosition().x, row == Selected ? kRowOut : kRowIn));
    }
    AffectionBar->SetLocalScale({Eased(AffectionBar->LocalScale().x, Affection / kFullAffection), 1, 1});
}

void DatingMinigameScript::Converse() {
    EaseHud();
    // ChooseOption sets one of these flags while none is set, and each panel clears its own, so
    // the order of the tests doesn't have to choose between open panels.
    if (SelectingTopic) {
        ChooseTopic();
    } else if (Complimenting) {
        ChooseCompliment();
    } else if (ShowingOff) {
        ChooseTrait();
    } else if (GivingGift) {
        ChooseGift();
    } else {
        ChooseOption();
    }
}

void DatingMinigameScript::SlideOut() {
    // The offset added each frame is Speed itself, which gains 100 a second, so the panels
    // accelerate away. From rest it passes 100 after about one second, and before that A is
    // ignored, which leaves time for the farewell.
    Speed += kSlideAcceleration * Time::Delta();
    AffectionSet->SetLocalY(AffectionSet->LocalPosition().y + Speed);
    OptionSet->SetLocalX(OptionSet->LocalPosition().x + Speed);
    if (Speed > kSlideDone && Input::Pressed(Button::A)) Phase = kHudFade;
}

void DatingMinigameScript::FadeHud() {
    if (!DatingSimHUD->FadeTo(0)) return;
    DatingSimHUD->GetNode().SetActive(false);
    Phase = kClosing;
}

void DatingMinigameScript::ResumeDay(StudentScript& student) {
    SwitchStudent(student, true);
    Facet<StudentMethods>(student).HeadForBlock();
    Facet<StudentMethods>(student).StopMeeting();
    Facet<StudentDay>(student).Routine = true;
}

void DatingMinigameScript::Close() {
    // This half runs while Panel is clear, and the fade at the end of the method lifts it off 0,
    // so later frames skip it. Panel must have come down to 0 during the opening, or the students,
    // clock and cameras would not be given back.
    if (Panel->Alpha() == 0) {
        LoveManager->RivalWaiting = false;
        LoveManager->Courted = true;
        ResumeDay(*Suitor);
        ResumeDay(*Rival);
        Facet<StudentMethods>(Rival).SetBlush(0);
        (*Facet<StudentBody>(Rival).CharacterAnimation)[kSmileAnim].Weight = 0;
        StudentManager->Clock->StopTime = false;
        Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
        Facet<StudentBody>(Suitor).Earpiece->SetActive(false);
        HeartbeatCamera->SetActive(true);
        if (const Ref<Node>& headset = Facet<ZelvireRig>(Zelvire).Headset) headset->SetActive(false);
        // Topics, compliments and traits were saved as they were chosen; the affection is saved
        // here, so it counts once the date has been played out.
        DatingGlobals::Affection = Affection;
        PromptBar->ClearButtons();
        PromptBar->Show = false;
    }
    if (Panel->Alpha() == 1) {
        Matchmaking = false;
        Facet<ZelvireActions>(Zelvire).CanMove = true;
        GetNode().SetActive(false);
        return;
    }
    Panel->FadeTo(1);
}

void DatingMinigameScript::CalculateAffection() {
    AffectionLevel = AffectionLevelOf(Affection);
}

void DatingMinigameScript::CalculateMultiplier() {
    const CosmeticScript& looks = *Facet<StudentBody>(Suitor).Cosmetic;
    const SuitorLooks worn{.Eyewear = IsShown(looks.Eyewear, kLikedEyewear),
                           .Accessory = IsShown(looks.MaleAccessories, kLikedAccessory),
                           .Hair = IsShown(looks.MaleHair, kLikedHair),
                           .HairColor = looks.HairColor == kLikedHairColor};
    // The order has to match MultiplierIcons, where icon 1 is the eyewear and icon 4 the hair
    // colour. There are four entries, so the icon array may hold no more than slots 0 to 4.
    const bool shown[] = {worn.Eyewear, worn.Accessory, worn.Hair, worn.HairColor};
    for (int icon = 1; icon < MultiplierIcons.Size(); ++icon) {
        if (!shown[icon - 1]) MultiplierIcons[icon]->SetSpriteName(X);
    }
    const int charisma = PlayerGlobals::Charisma + PlayerGlobals::CharismaBonus;
    Multiplier = MultiplierOf(worn, PlayerGlobals::CharmEquipped, charisma);
    CharmIcon->SetActive(PlayerGlobals::CharmEquipped == kDatingCharm);
    CharismaIcon->SetActive(charisma > 0);
    if (charisma > 0) CharismaLabel->Text = std::to_string(charisma);
    MultiplierLabel->Text = fmt::format("Multiplier: {}x", Multiplier);
}

void DatingMinigameScript::UpdateHighlight() {
    Selected = WrapCursor(Selected, 1, kOptionCount);
    // Option 1 puts the target at 350 and option 2 at 250; EaseHud does the moving.
    HighlightTarget = kHighlightTop - kRowHeight * Selected;
}

void DatingMinigameScript::UpdateTopicHighlight() {
    Row = WrapCursor(Row, 1, kGridSide);
    Column = WrapCursor(Column, 1, kGridSide);
    TopicHighlight->SetLocalPosition(
        {kCellSize * Column - kGridOrigin, kGridOrigin - kCellSize * Row, TopicHighlight->LocalPosition().z});
    // Row 2, column 3 gives 3 + 5 * 1 = 8, so topics run from 1 to 25.
    TopicSelected = Column + kGridSide * (Row - 1);
    TopicNameLabel->Text =
        ConversationGlobals::GetTopicDiscovered(TopicSelected) ? TopicNames[TopicSelected] : std::string(kUnknownTopic);
}

void DatingMinigameScript::UpdateComplimentHighlight() {
    // The old background is restored before ComplimentSelected changes, since afterwards its
    // number would be lost.
    ComplimentBGs[ComplimentSelected]->SetRgb(OriginalColor);
    Line = WrapCursor(Line, 1, kComplimentLines);
    Side = WrapCursor(Side, 1, kComplimentSides);
    ComplimentSelected = Side + kComplimentSides * (Line - 1);
    ComplimentBGs[ComplimentSelected]->SetRgb(kWhite);
}

void DatingMinigameScript::UpdateTraitHighlight() {
    TraitSelected = WrapCursor(TraitSelected, 1, kTraitCount);
    for (int trait = 1; trait < TraitBGs.Size(); ++trait) {
        TraitBGs[trait]->SetRgb(trait == TraitSelected ? kWhite : OriginalColor);
    }
}

void DatingMinigameScript::UpdateGiftHighlight() {
    for (int gift = 1; gift < GiftBGs.Size(); ++gift) GiftBGs[gift]->SetRgb(OriginalColor);
    GiftRow = WrapCursor(GiftRow, 1, kGiftSide);
    GiftColumn = WrapCursor(GiftColumn, 1, kGiftSide);
    GiftSelected = GiftColumn + kGiftSide * (GiftRow - 1);
    GiftBGs[GiftSelected]->SetRgb(kWhite);
}

void DatingMinigameScript::UpdateTopics() {
    for (int topic = 1; topic < TopicIcons.Size(); ++topic) {
        Sprite& icon = *TopicIcons[topic];
        if (ConversationGlobals::GetTopicDiscovered(topic)) {
            icon.SetSpriteName(std::to_string(topic));
        } else {
            icon.SetSpriteName(kUnknownTopicIcon);
            // Dimming an unknown topic keeps ChooseTopic from accepting it. A known one keeps the
            // alpha set in Start, so topics already discussed stay locked.
            icon.SetAlpha(kDimmed);
        }
    }
}

void DatingMinigameScript::DetermineOpinion() {
    Opinion = JSON->Topics[kVivedaID].Topics[TopicSelected];
}

}  // namespace zv
