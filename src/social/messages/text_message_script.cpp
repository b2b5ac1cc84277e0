/*
 * Shows the picture only for a message with an attachment, and eases the bubble to full size.
 */
#include "social/messages/text_message_script.h"

#include "engine/scripting.h"

namespace zv {

void TextMessageScript::Start() {
    if (Image) Image->SetActive(Attachment);
}

void TextMessageScript::Update() {
    GetNode().EaseLocalScale(kOne);
}

}  // namespace zv
