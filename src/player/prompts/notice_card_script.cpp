/*
 * Moves new notices into a queue each frame and shows the front one for six unscaled seconds,
 * fading out when none is left.
 */
#include "player/prompts/notice_card_script.h"

#include "engine/core/notices.h"
#include "engine/core/time.h"

namespace zv {
namespace {

constexpr float kFadeSpeed = 4;

}  // namespace

void NoticeCardScript::Start() {
    Panel->SetAlpha(0);
}

void NoticeCardScript::Update() {
    for (std::string& text : Notices::Take()) queue_.push_back(std::move(text));
    if (queue_.empty()) {
        Panel->FadeToUnscaled(0, kFadeSpeed);
        return;
    }
    // With more waiting, the text changes while the card stays up.
    Text->Text = queue_.front();
    Panel->FadeToUnscaled(1, kFadeSpeed);
    shown_for_ += Time::UnscaledDelta();
    if (shown_for_ < kShowSeconds) return;
    queue_.pop_front();
    shown_for_ = 0;
}

}  // namespace zv
