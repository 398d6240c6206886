/*
 * Runs a card off one clock: update adds up the frame time, refreshes the countdown and ends a
 * video at its full length. A positive videoLength selects the video's rules, otherwise the
 * interstitial's, and the tap operation of the other kind does nothing. Close, Skip and the clock
 * all finish through end.
 */
#include "platform/ads/ad_card.h"

#include <cmath>
#include <string>

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace sd {

void AdCard::fields(FieldVisitor& v) {
    v.visit("closeButton", closeButton);
    v.visit("countdown", countdown);
}

const OperationTable& AdCard::operations() const {
    static const OperationTable table =
        OperationTable().add("Close", &AdCard::Close).add("Skip", &AdCard::Skip);
    return table;
}

void AdCard::start() { update(); }

void AdCard::showCountdown(float secondsLeft, const char* what) {
    Text* text = countdown ? countdown->get<Text>() : nullptr;
    if (!text) return;
    // Rounded up: 2.1 seconds left reads 3, and the text empties when the wait is over.
    int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    text->text = whole > 0 ? std::string(what) + " " + std::to_string(whole) : std::string();
}

void AdCard::update() {
    elapsed_ += deltaTime();
    Button* button = closeButton ? closeButton->get<Button>() : nullptr;
    if (videoLength > 0) {
        showCountdown(videoLength - elapsed_, "Reward in");
        if (elapsed_ >= videoLength) end(ShowResult::Finished);
        return;
    }
    if (button) button->interactable = elapsed_ >= closeAfter;
    showCountdown(closeAfter - elapsed_, "Close in");
}

void AdCard::Close() {
    if (videoLength <= 0 && elapsed_ >= closeAfter) end(ShowResult::Finished);
}

void AdCard::Skip() {
    if (videoLength > 0) end(ShowResult::Skipped);
}

void AdCard::end(ShowResult result) {
    // A finished video comes here again on later updates, so the first result alone gets through.
    if (ended_) return;
    ended_ = true;
    if (onEnd) onEnd(result);
}

}  // namespace sd
