/*
 * Plays one text conversation and then picks the scene that follows it. The start takes the
 * messages that the event flags ask for and moves the flags on, so that the kidnap conversation
 * leads to the befriend one and that to the living room. Each later frame either fades out and
 * leaves, or fades in, spawns the first bubble and lets the player step through the rest. A set
 * NewMessage marks the conversation as begun.
 */
#include "home/road/phone_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/love_sick.h"
#include "social/messages/text_message_script.h"
#include "state/globals/event_globals.h"
#include "state/globals/game_globals.h"

namespace zv {
namespace {

constexpr float kButtonsHiddenY = -135;

}  // namespace

void PhoneScript::Start() {
    Buttons->SetLocalY(kButtonsHiddenY);
    Darkness->SetAlpha(1);
    if (EventGlobals::KidnapConversation) {
        Messages = KidnapMessages;
        kidnapping_ = true;
        EventGlobals::BefriendConversation = true;
        EventGlobals::KidnapConversation = false;
    } else if (EventGlobals::BefriendConversation) {
        Messages = BefriendMessages;
        EventGlobals::LivingRoom = true;
        EventGlobals::BefriendConversation = false;
    }
    if (GameGlobals::LoveSick) {
        BlackenBackground(GetScene());
        TurnWidgetsRed(GetScene(), IsBlack);
        // Set after the repaint, which can turn this sprite red like the others.
        Darkness->Tint = kBlack;
    }
}

void PhoneScript::Update() {
    if (FadeOut) {
        Buttons->EaseLocalY(kButtonsHiddenY);
        if (Darkness->FadeTo(1)) Leave();
        GetNode().Get<AudioSource>()->Volume = Jukebox->Volume = 1 - Darkness->Alpha();
    } else {
        // Timer is still 0 in the first frame, so the fade in starts with the second.
        if (Timer > 0 && Darkness->FadeTo(0)) {
            if (!Jukebox->IsPlaying()) Jukebox->Play();
            if (!NewMessage) SpawnMessage();
        }
        if (NewMessage) Converse();
    }
    Timer += Time::Delta();
}

void PhoneScript::Converse() {
    Buttons->EaseLocalY(0);
    // A voice clip of 3 seconds lets Auto go on after 4.
    const bool heard = TimerPassed(AutoTimer, Messages[ID].Voice.Length() + 1);
    if ((Auto && heard) || Input::Pressed(Button::A)) {
        AutoTimer = 0;
        if (Messages.HasIndex(ID + 1)) {
            ++ID;
            SpawnMessage();
        } else {
            Darkness->Tint = kTransparent;
            FadeOut = true;
        }
    }
    if (Input::Pressed(Button::X)) FadeOut = true;
}

void PhoneScript::SpawnMessage() {
    const Message& message = Messages[ID];
    if (NewMessage) {
        NewMessage->SetParent(OldMessages, Keep::LocalPose);
        // Makes up for the offset of the new parent. It has to come before OldMessages is raised,
        // as it needs the position from before.
        NewMessage->SetLocalPosition(NewMessage->LocalPosition() - OldMessages->LocalPosition());
        // The new bubble's height decides how far the old ones rise: one of 2 lines lifts them by
        // 2 * 32 + 72 = 136.
        OldMessages->SetLocalY(OldMessages->LocalPosition().y + message.Height * 32 + 72);
    }
    GetNode().Get<AudioSource>()->Play(message.Voice);
    PlaySound("ui_message", 0.5f);

    // Height is the index into the templates, so both arrays need an entry for each height in use.
    NewMessage = Instantiate(*(message.FromOther ? LeftMessage : RightMessage)[message.Height], Panel);
    NewMessage->SetLocalPosition({message.FromOther ? -225 : 225, -375, 0}).SetLocalScale(0);
    TextMessageScript& bubble = *NewMessage->Get<TextMessageScript>();
    bubble.Attachment = kidnapping_ && !message.FromOther && message.Height == kAttachmentHeight;
    bubble.Label->Text = message.Text;
    if (GameGlobals::LoveSick)
        TurnWidgetsRed(GetScene(), [&](const Widget& widget) { return !widget.GetNode().IsWithin(*NewMessage); });
}

void PhoneScript::Leave() {
    if (EventGlobals::LivingRoom) return Scenes::Load("LivingRoomScene");
    Scenes::Load(EventGlobals::BefriendConversation ? "PhoneScene" : "CalendarScene");
}

}  // namespace zv
