/*
 * Shows one message bubble on a page of its own and goes back to the shop on B. SpawnMessage fills
 * the bubble and swaps the pages; Update undoes the swap, and with it the change to the pause
 * screen's Sideways.
 */
#include "social/favors/text_message_manager_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/messages/text_message_script.h"

namespace zv {
namespace {

constexpr const char* kSecret =
    "You're going to love this. I've got video footage of Viveda selling stolen exam answers to a boy from another "
    "school. Enjoy.";
constexpr int kSecretLines = 5;

}  // namespace

void TextMessageManagerScript::SpawnMessage() {
    PromptBar->Write({.B = "Exit"});
    PauseScreen->Sideways = false;
    ServicesMenu->SetActive(false);
    GetNode().SetActive(true);
    // The bubble of an earlier message goes first, so that two do not lie on top of each other.
    if (NewMessage) NewMessage->Destroy();

    NewMessage = Instantiate(*Message, GetNode());
    NewMessage->SetLocalPosition({kBubbleX, kBubbleY, 0}).SetLocalRotation(kNoRotation).SetLocalScale(1);
    MessageText = kSecret;
    MessageHeight = kSecretLines;
    // One line is added to the text's own: 5 lines of 36 plus 36 make 216. The label then gets 216
    // - 18 = 198 and stands at 108.
    const auto height = static_cast<float>(MessageHeight * kLineHeight + kLineHeight);
    NewMessage->Get<Sprite>()->Size.y = height;
    Label& label = *NewMessage->Get<TextMessageScript>()->Label;
    label.Text = MessageText;
    // The bubble grows up from its corner, so its text sits at its middle.
    label.Size.y = height - static_cast<float>(kLineHeight) / 2;
    label.GetNode().SetLocalY(height / 2);
}

void TextMessageManagerScript::Update() {
    if (!Input::Pressed(Button::B)) return;
    if (NewMessage) NewMessage->Destroy();
    PromptBar->Write({.A = "Accept", .B = "Exit", .LeftRight = "Choose"});
    PauseScreen->Sideways = true;
    PauseScreen->PressedB = true;
    ServicesMenu->SetActive(true);
    GetNode().SetActive(false);
}

}  // namespace zv
