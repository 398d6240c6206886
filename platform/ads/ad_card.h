// The simulated provider's full-screen cards. An interstitial's close button takes taps only after
// a short wait; a rewarded video counts down its length and can be skipped. Each card ends once,
// with the result a real network would report.
#pragma once

#include <functional>

#include "platform/ads/advertising.h"
#include "platform/scene/behaviour.h"

namespace sd {

class AdCard : public ComponentOf<AdCard, Behaviour> {
public:
    static constexpr const char* kTypeName = "AdCard";

    ObjectRef closeButton;  // the interstitial's "AdClose", or the video's "AdSkip"
    ObjectRef countdown;    // a text: the seconds left of the wait or of the video

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void start() override;
    void update() override;

    // Set by the provider before the card's first frame.
    float closeAfter = 3;   // an interstitial's wait before it can be closed
    float videoLength = 0;  // a rewarded video's length; 0 for an interstitial
    std::function<void(ShowResult)> onEnd;

    void Close();
    void Skip();

private:
    void end(ShowResult result);
    void showCountdown(float secondsLeft, const char* what);

    float elapsed_ = 0;
    bool ended_ = false;
};

}  // namespace sd
