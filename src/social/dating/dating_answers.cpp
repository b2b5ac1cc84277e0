// What the suitor says on her word, and how the rival takes it.

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "social/dating/dating_minigame_script.h"
#include "social/dating/dating_rules.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

constexpr std::string_view kPleasedAnim = "f02_lookdown_00", kDispleasedAnim = "f02_refuse_00";
constexpr std::string_view kToldBefore = "Uh...you already told me about that...";
constexpr std::string_view kDoesNotMatter = "Um...well...that sort of thing doesn't really matter to me...";
constexpr int kRose = 1;
constexpr float kDispleasure = 1;

// Takes one easing step towards full size or nothing, so a panel has to be passed here every frame
// until it gets there.
void Grow(Node& panel, bool open) {
    panel.SetLocalScale(Eased(panel.LocalScale(), Vec3(open ? 1.0f : 0.0f)));
}

// Dimming doubles as the lock: a used or unknown entry is given kDimmed, no longer has an alpha of
// exactly 1, and can't be chosen.
bool IsOpen(const Widget& widget) {
    return widget.Alpha() == 1;
}

}  // namespace

void DatingMinigameScript::AddAffection(float amount) {
    // The level is taken before the clamp, so that a refusal at none still reads as some.
    Affection += amount;
    CalculateAffection();
    Affection = std::clamp(Affection, 0.0f, kFullAffection);
}

// CurrentAnim tells RunPhase which clip to watch; when it has finished, RunPhase fades back to
// IdleAnim and clears the name.
void DatingMinigameScript::React(std::string_view clip) {
    Facet<StudentBody>(Rival).CharacterAnimation->CrossFade(clip);
    CurrentAnim = clip;
}

// A liked answer earns Multiplier while a disliked one costs a fixed 1, so with a multiplier of 3
// one success outweighs two failures.
void DatingMinigameScript::Please(std::string_view line) {
    DialogueLabel->Text = line;
    React(kPleasedAnim);
    AddAffection(Multiplier);
}

// The line is picked by the level held before this answer's affection is added.
void DatingMinigameScript::Please(const Array<std::string>& lines) {
    Please(lines[AffectionLevel]);
}

void DatingMinigameScript::Displease(std::string_view line) {
    DialogueLabel->Text = line;
    React(kDispleasedAnim);
    AddAffection(-kDispleasure);
}

void DatingMinigameScript::ChooseTopic() {
    Grow(*Topics, true);
    const InputManagerScript& taps = *InputManager;
    if (taps.TappedUp || taps.TappedDown || taps.TappedLeft || taps.TappedRight) {
        // Opposite taps in one frame cancel out. The sums may leave the grid, and
        // UpdateTopicHighlight brings them back before TopicSelected is used below.
        Row += taps.TappedDown - taps.TappedUp;
        Column += taps.TappedRight - taps.TappedLeft;
        UpdateTopicHighlight();
    }
    if (Input::Pressed(Button::A) && IsOpen(*TopicIcons[TopicSelected])) {
        SelectingTopic = false;
        TopicIcons[TopicSelected]->SetAlpha(kDimmed);
        DatingGlobals::SetTopicDiscussed(TopicSelected, true);
        // Opinion must be fetched for the chosen topic before AnswerTopic reads it.
        DetermineOpinion();
        if (!ConversationGlobals::GetTopicLearnedByStudent(TopicSelected, kVivedaID)) {
            ConversationGlobals::SetTopicLearnedByStudent(TopicSelected, kVivedaID, true);
        }
        // The option that led here is now spent, while the other of the two is left as it was.
        // Backing out with B dims nothing, so the option can be picked again.
        Labels[Negative ? kNegative : kPositive]->SetAlpha(kDimmed);
        AnswerTopic();
    } else if (Input::Pressed(Button::B)) {
        SelectingTopic = false;
    }
}

void DatingMinigameScript::AnswerTopic() {
    // The qualifier is needed because inside the class the plain name finds this member, not the
    // free function.
    const TopicAnswer answer = zv::AnswerTopic(Opinion, Negative);
    switch (answer.Kind) {
        case Reaction::Shrug:
            DialogueLabel->Text = answer.Line;
            return;
        case Reaction::Pleased:
            return Please(Negative ? Negatives : Positives);
        case Reaction::Displeased:
            return Displease(answer.Line);
        case Reaction::None:
            return;
    }
}

void DatingMinigameScript::ChooseCompliment() {
    Grow(*ComplimentSet, true);
    const InputManagerScript& taps = *InputManager;
    if (taps.TappedUp || taps.TappedDown || taps.TappedLeft || taps.TappedRight) {
        Line += taps.TappedDown - taps.TappedUp;
        Side += taps.TappedRight - taps.TappedLeft;
        UpdateComplimentHighlight();
    }
    if (Input::Pressed(Button::A) && IsOpen(*ComplimentLabels[ComplimentSelected])) {
        Labels[kCompliment]->SetAlpha(kDimmed);
        Complimenting = false;
        DatingGlobals::SetComplimentGiven(ComplimentSelected, true);
        // The same text is shown either way; what differs is her clip and the affection.
        if (ComplimentPleases(ComplimentSelected)) {
            Please(Compliments[ComplimentSelected]);
        } else {
            Displease(Compliments[ComplimentSelected]);
        }
    } else if (Input::Pressed(Button::B)) {
        Complimenting = false;
    }
}

void DatingMinigameScript::ChooseTrait() {
    Grow(*ShowOff, true);
    const InputManagerScript& taps = *InputManager;
    if (taps.TappedUp || taps.TappedDown) {
        TraitSelected += taps.TappedDown - taps.TappedUp;
        UpdateTraitHighlight();
    }
    if (Input::Pressed(Button::A)) {
        Labels[kShowOff]->SetAlpha(kDimmed);
        ShowingOff = false;
        if (TraitSelected != kWisdomTrait) {
            DialogueLabel->Text = kDoesNotMatter;
        } else if (DatingGlobals::GetTraitDemonstrated(kWisdomTrait) < DatingGlobals::GetSuitorTrait(kWisdomTrait)) {
            // One more point is marked as shown, up to the suitor's own trait. If he has 2 and 1
            // was shown, this makes it 2; a further try finds 2 not below 2 and gets kToldBefore.
            DatingGlobals::SetTraitDemonstrated(kWisdomTrait, DatingGlobals::GetTraitDemonstrated(kWisdomTrait) + 1);
            Please(ShowOffs);
        } else {
            DialogueLabel->Text = kToldBefore;
        }
    } else if (Input::Pressed(Button::B)) {
        ShowingOff = false;
    }
}

void DatingMinigameScript::ChooseGift() {
    Grow(*GiveGift, true);
    const InputManagerScript& taps = *InputManager;
    if (taps.TappedUp || taps.TappedDown || taps.TappedLeft || taps.TappedRight) {
        GiftRow += taps.TappedDown - taps.TappedUp;
        GiftColumn += taps.TappedRight - taps.TappedLeft;
        UpdateGiftHighlight();
    }
    // Only the rose can be given, and only if BeginDate found the suitor carrying it. A on another
    // gift does nothing and leaves the panel open.
    if (Input::Pressed(Button::A) && GiftSelected == kRose && RoseIcon->IsEnabled()) {
        Labels[kGift]->SetAlpha(kDimmed);
        GivingGift = false;
        Please(GiveGifts);
    } else if (Input::Pressed(Button::B)) {
        GivingGift = false;
    }
}

void DatingMinigameScript::ClosePanels() {
    for (Node* panel : {ComplimentSet.Get(), GiveGift.Get(), ShowOff.Get(), Topics.Get()}) Grow(*panel, false);
}

// Runs while no panel is in use, which is when the panels shrink away. Choosing an option just
// sets its flag; Converse turns to that panel on the next frame, so one press of A doesn't also
// choose inside it.
void DatingMinigameScript::ChooseOption() {
    ClosePanels();
    if (InputManager->TappedUp || InputManager->TappedDown) {
        Selected += InputManager->TappedDown - InputManager->TappedUp;
        UpdateHighlight();
    }
    if (!Input::Pressed(Button::A) || !IsOpen(*Labels[Selected])) return;
    switch (Selected) {
        case kNegative:
        case kPositive:
            SelectingTopic = true;
            Negative = Selected == kNegative;
            return;
        case kCompliment:
            Complimenting = true;
            return;
        case kShowOff:
            ShowingOff = true;
            return;
        case kGift:
            GivingGift = true;
            return;
        case kGoodbye:
            PromptBar->ClearButtons();
            PromptBar->Write({.A = "Confirm"});
            // AddAffection takes the level before it clamps, so it is worked out again here from
            // the clamped value to pick the farewell.
            CalculateAffection();
            DialogueLabel->Text = Farewells[AffectionLevel];
            Phase = kSlideOut;
            return;
        default:
            return;
    }
}

}  // namespace zv
