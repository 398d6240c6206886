/*
 * Moves pictures from the browser into two maps, one of decoded pixels and one of failure texts; a
 * sprite in neither is not settled yet. Fetching only asks the browser, and settled() is what
 * brings results over, so it has to be polled before picture() or failures() can show anything
 * new. A sprite marked failed is not fetched again until forgetFailures() has cleared it on both
 * sides.
 */
#include "platform/backends/web/on_demand_pictures.h"

#include <iterator>
#include <set>

#include "platform/backends/web/web_js.h"
#include "platform/draw/picture_patch.h"

namespace sd {

namespace {
enum FetchState { kOnItsWay = 0, kDecoded = 1, kFailed = 2 };

std::string fileOf(const std::string& sprite) { return "content/sprites/" + sprite + ".webp"; }

// The browser's decoded pixels, moved into the game's memory; the browser lets go of its copy.
Canvas8 takeDecoded(const std::string& sprite) {
    Canvas8 canvas;
    sdweb_picture_size(sprite.c_str(), &canvas.width, &canvas.height);
    // Four bytes a pixel, so 2 x 3 pixels take 24; the cast comes first so that the product is
    // worked out in size_t, not int.
    canvas.rgba.resize(static_cast<std::size_t>(canvas.width) * canvas.height * 4);
    sdweb_picture_take(sprite.c_str(), canvas.rgba.data());
    return canvas;
}
}  // namespace

void OnDemandPictures::fetch(const std::vector<WebPicture>& pictures) {
    for (const WebPicture& picture : pictures)
        if (!decoded_.count(picture.sprite) && !failed_.count(picture.sprite))
            sdweb_picture_fetch(picture.sprite.c_str());
}

void OnDemandPictures::keepOffline(const std::vector<WebPicture>& pictures) {
    for (const WebPicture& picture : pictures) sdweb_picture_keep(picture.sprite.c_str());
}

// Takes what the browser has finished. A patch waits for its base, and cannot be had without it.
void OnDemandPictures::take(const WebPicture& picture) {
    const std::string& sprite = picture.sprite;
    if (decoded_.count(sprite) || failed_.count(sprite)) return;
    int state = sdweb_picture_state(sprite.c_str());
    if (state == kFailed) {
        failed_[sprite] = fileOf(sprite) + ": " + takeJsText(sdweb_picture_error(sprite.c_str()));
        return;
    }
    bool patch = !picture.patchOver.empty();
    // Tested before the patch's own arrival, so a patch still on its way fails at once when its
    // base has failed.
    if (patch && failed_.count(picture.patchOver)) {
        failed_[sprite] = fileOf(sprite) + ": its base " + picture.patchOver + " cannot be had";
        return;
    }
    // An arrived patch stays with the browser until a later pass finds its base decoded; a base
    // that is never passed to settled() leaves its patch waiting.
    if (state == kOnItsWay || (patch && !decoded_.count(picture.patchOver))) return;
    if (!patch) {
        decoded_[sprite] = takeDecoded(sprite);
        return;
    }
    std::string why;
    // The base is known to be in the map here, so this lookup adds no blank entry.
    std::optional<Canvas8> whole = applyPatch(decoded_[picture.patchOver], takeDecoded(sprite), &why);
    if (whole) decoded_[sprite] = std::move(*whole);
    else failed_[sprite] = fileOf(sprite) + ": " + why;
}

bool OnDemandPictures::settled(const std::vector<WebPicture>& pictures) {
    bool all = true;
    for (bool patches : {false, true})  // bases first, so a patch finds its base in the same pass
        for (const WebPicture& picture : pictures) {
            // With patches false this skips pictures that have a base, with true those that have
            // none.
            if (picture.patchOver.empty() == patches) continue;
            take(picture);
            // No early return: one pending picture must not keep the rest from being taken in this
            // pass. An empty list is settled.
            if (!decoded_.count(picture.sprite) && !failed_.count(picture.sprite)) all = false;
        }
    return all;
}

std::vector<std::string> OnDemandPictures::failures(const std::vector<WebPicture>& pictures) const {
    std::vector<std::string> found;
    for (const WebPicture& picture : pictures) {
        auto failure = failed_.find(picture.sprite);
        if (failure != failed_.end()) found.push_back(failure->second);
    }
    return found;
}

// A prefetch's failure may still be the browser's alone: nothing has taken it yet.
void OnDemandPictures::forgetFailures(const std::vector<WebPicture>& pictures) {
    for (const WebPicture& picture : pictures) {
        const char* sprite = picture.sprite.c_str();
        // The erase comes first so that it runs whatever state the browser reports.
        bool failed = failed_.erase(picture.sprite) > 0 || sdweb_picture_state(sprite) == kFailed;
        if (failed) sdweb_picture_forget(sprite);
    }
}

// Recorded failures stay. A base must be named too while its patch is still to be rebuilt.
void OnDemandPictures::keepOnly(const std::vector<WebPicture>& pictures) {
    std::set<std::string> kept;
    for (const WebPicture& picture : pictures) kept.insert(picture.sprite);
    for (auto it = decoded_.begin(); it != decoded_.end();)
        it = kept.count(it->first) ? std::next(it) : decoded_.erase(it);
}

std::optional<Canvas8> OnDemandPictures::picture(const std::string& sprite) const {
    auto it = decoded_.find(sprite);
    if (it == decoded_.end()) return std::nullopt;
    return it->second;
}

}  // namespace sd
