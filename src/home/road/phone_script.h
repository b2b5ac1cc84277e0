#pragma once

#include <string>
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Plays a conversation of text messages, one bubble at a time. The stored event flags choose which.
class PhoneScript : public Behaviour {
public:
    struct Message {
        /// The other person's bubbles are on the left.
        bool FromOther = false;
        std::string Text;
        /// In lines; it picks the bubble.
        int Height = 1;
        AudioClip Voice;
    };
    /// A bubble of this height carries the picture in the kidnap conversation.
    static constexpr int kAttachmentHeight = 8;

    /// Templates by height.
    Array<Ref<Node>> RightMessage, LeftMessage;
    Ref<Node> NewMessage;
    WIRED(AudioSource, Jukebox);
    WIRED(Node, OldMessages);
    WIRED(Node, Buttons);
    WIRED(Node, Panel);
    WIRED(Sprite, Darkness);
    /// The opening conversation, until the start replaces it with one of the others.
    Array<Message> Messages;
    Array<Message> KidnapMessages, BefriendMessages;
    bool Auto = false;

    bool FadeOut = false;
    float AutoTimer = 0;
    float Timer = 0;
    int ID = 0;

    void Start() override;
    void Update() override;

private:
    void Converse();
    void SpawnMessage();
    void Leave();

    bool kidnapping_ = false;
};

}  // namespace zv
