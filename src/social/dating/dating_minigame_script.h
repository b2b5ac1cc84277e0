#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "state/tables/json_script.h"

namespace zv {

/// The date behind the tree: she whispers the suitor his lines through an earpiece while the rival listens, and the
/// rival's affection carries over to the next date.
class DatingMinigameScript : public Behaviour {
public:
    /// The values of `Phase`.
    enum Phases { kOpeningShot = 1, kEarpieceIn, kRivalTurns, kConversation, kSlideOut, kHudFade, kClosing };
    /// The six options, by row.
    enum Option { kNegative = 1, kPositive, kCompliment, kShowOff, kGift, kGoodbye };
    static constexpr int kOptionCount = 6, kComplimentCount = 10, kLevelCount = 6;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(LoveManagerScript, LoveManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    Ref<StudentScript> Suitor, Rival;
    WIRED(PromptScript, Prompt);
    WIRED(JsonScript, JSON);

    WIRED(Node, AffectionSet);
    WIRED(Node, OptionSet);
    WIRED(Node, HeartbeatCamera);
    WIRED(Node, CharismaIcon);
    WIRED(Node, CharmIcon);
    WIRED(Node, TopicHighlight);
    WIRED(Node, ComplimentSet);
    WIRED(Node, AffectionBar);
    WIRED(Node, Highlight);
    WIRED(Node, GiveGift);
    WIRED(Node, PeekSpot);
    /// From 1.
    Array<Ref<Node>> Options;
    WIRED(Node, ShowOff);
    WIRED(Node, Topics);
    /// The sprite put on a multiplier icon whose look he lacks.
    std::string X;
    // From 1.
    Array<Ref<Sprite>> MultiplierIcons;
    Array<Ref<Label>> ComplimentLabels;
    Array<Ref<Sprite>> ComplimentBGs;
    WIRED(Label, MultiplierLabel);
    WIRED(Label, CharismaLabel);
    WIRED(Label, TopicNameLabel);
    WIRED(Label, DialogueLabel);
    Array<Ref<Sprite>> TopicIcons;
    WIRED(Panel, DatingSimHUD);
    WIRED(Label, WisdomLabel);
    Array<Ref<Sprite>> TraitBGs;
    Array<Ref<Sprite>> GiftBGs;
    WIRED(Sprite, RoseIcon);
    Array<Ref<Label>> Labels;
    /// The game's own HUD, faded out for the date.
    WIRED(Panel, Panel);

    // Compliments and TopicNames from 1; the rest by affection level, from 0.
    Array<std::string> Compliments, TopicNames, GiveGifts, Greetings, Farewells, Negatives, Positives, ShowOffs;

    bool SelectingTopic = false, AffectionGrow = false, Complimenting = false, Matchmaking = false;
    bool GivingGift = false, ShowingOff = false, Negative = false, Testing = false;

    float HighlightTarget = 0, Affection = 0, Rotation = 0, Speed = 0, Timer = 0;

    int ComplimentSelected = 1, TraitSelected = 1, TopicSelected = 1, GiftSelected = 1, Selected = 1;
    int AffectionLevel = 0, Multiplier = 0, Opinion = 0, Phase = kOpeningShot;
    int GiftColumn = 1, GiftRow = 1, Column = 1, Row = 1, Side = 1, Line = 1;

    std::string CurrentAnim;
    Color OriginalColor;

    void Start() override;
    void Update() override;

    void CalculateAffection();
    void CalculateMultiplier();
    void UpdateHighlight();
    void UpdateTopicHighlight();
    void UpdateComplimentHighlight();
    void UpdateTraitHighlight();
    void UpdateGiftHighlight();
    void UpdateTopics();
    void DetermineOpinion();

private:
    void OfferPrompt();
    void BeginDate();
    void RunPhase();
    void OpenWithShot();
    void InsertEarpiece();
    void TurnRival();
    void Converse();
    void EaseHud();
    void SlideOut();
    void FadeHud();
    void Close();

    // dating_answers.cpp
    void ChooseTopic();
    void ChooseCompliment();
    void ChooseTrait();
    void ChooseGift();
    void ChooseOption();
    void AnswerTopic();
    /// She is pleased: the line for her level before the change, and `Multiplier` more affection.
    void Please(const Array<std::string>& lines);
    void Please(std::string_view line);
    void Displease(std::string_view line);
    void React(std::string_view clip);
    void AddAffection(float amount);
    void ClosePanels();

    void ResumeDay(StudentScript& student);

    Vec3 earpiece_at_ear_{}, earpiece_angles_{};
};

}  // namespace zv
