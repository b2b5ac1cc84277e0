#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/render/material.h"
#include "home/house/home_hub.h"
#include "player/prompts/fwd.h"

namespace zv {

/// The school's anonymous board on her computer. Once she has overheard the rival's call she may post what she
/// knows: the true story exposes the rival, anything else only makes her look foolish.
class HomeInternetScript : public HomeActivityScript {
public:
    static constexpr int kFields = 3, kChoices = 10, kRepliers = 5;
    /// What she overheard: the rival, in the place and at the work that the scene lists at these indices.
    static constexpr int kSecretPlace = 7, kSecretAction = 9;

    WIRED(StudentDaroMenuScript, StudentDaroMenu);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(PromptBarScript, PromptBar);
    WIRED(Label, ZelvirePostLabel);
    WIRED(Label, AcceptLabel);
    WIRED(Node, InternetPrompts);
    WIRED(Node, NewPostText);
    WIRED(Node, ChangeLabel);
    WIRED(Node, ChangeIcon);
    WIRED(Node, WriteLabel);
    WIRED(Node, WriteIcon);
    WIRED(Node, PostLabel);
    WIRED(Node, PostIcon);
    WIRED(Node, BG);
    WIRED(Node, MenuHighlight);
    WIRED(Node, StudentPost1);
    WIRED(Node, StudentPost2);
    WIRED(Node, ZelvireReply);
    WIRED(Node, ZelvirePost);
    WIRED(Node, LameReply);
    WIRED(Node, NewPost);
    WIRED(Node, Menu);
    /// All from 1.
    Array<Ref<Node>> StudentReplies;
    Array<Ref<Widget>> Highlights;
    /// Student, place and action.
    Array<Ref<Label>> PostLabels;
    Array<Ref<Label>> MenuLabels;
    Array<std::string> Locations, Actions;
    WIRED(Picture, StudentPost1Portrait);
    WIRED(Picture, StudentPost2Portrait);
    WIRED(Picture, LamePostPortrait);
    Array<Ref<Picture>> Portraits;
    TexturePtr CurrentPortrait;

    bool PostSequence = false, WritingPost = false, ShowMenu = false, FadeOut = false, Success = false, Posted = false;
    int MenuSelected = 1, Selected = 1, ID = 1, Location = 0, Student = 0, Action = 0;
    float Timer = 0;

    void GetPortrait(int id);
    void UpdateHighlight();
    void UpdateMenuHighlight();
    /// Offers to post once all three fields are filled.
    void CheckForCompletion();
    void ExitPost();

    void Start() override;
    void Update() override;

private:
    void ShowPortrait(Picture& picture, int id);
    void UpdateEditor();
    void ReadButtons();
    void Choose();
    void OpenField();
    void OpenList(const Array<std::string>& entries);
    void OpenPicker();
    void OpenEditor();
    void LeaveEditor();
    void Post();
    void PlaySequence();
    void PlayLameReply();
    void PlayReplies();
    void EndSequence();
};

}  // namespace zv
