// The pictures that are not in the page's packages (the level pictures): fetched from the
// page's content/sprites folder as lossless WebP (the page checks each is this build's and keeps it
// for offline), decoded by the browser (off the game's thread), and
// kept decoded for the resource loader, which takes them before it looks among the packages' pictures.
// A picture shipped as a patch over another (a level's bottom picture over its top) is rebuilt from
// the two once both are here.
//
// A fetch that fails (offline, before the file was ever cached) is forgotten once its failure has been
// taken, so the next request for the picture tries the network again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/rasterizer.h"

namespace sd {

struct WebPicture {
    std::string sprite;     // the sprite path, "Top/Level_top_7"
    std::string patchOver;  // the sprite it is a patch over; empty for a whole picture
};

class OnDemandPictures {
public:
    // Starts fetching each picture that is not here or on its way.
    void fetch(const std::vector<WebPicture>& pictures);
    // Keeps each picture in the offline copy, fetching it (without decoding it) when not there yet.
    void keepOffline(const std::vector<WebPicture>& pictures);
    // True when every picture has arrived or failed.
    bool settled(const std::vector<WebPicture>& pictures);
    // "content/sprites/SPRITE.webp: why" for each picture that could not be had.
    std::vector<std::string> failures(const std::vector<WebPicture>& pictures) const;
    // Forgets the failures, so that fetching again goes to the network again.
    void forgetFailures(const std::vector<WebPicture>& pictures);
    // Lets go of the decoded pictures not named here.
    void keepOnly(const std::vector<WebPicture>& pictures);
    // A copy of a picture fetched and decoded here, for the resource loader.
    std::optional<Canvas8> picture(const std::string& sprite) const;

private:
    void take(const WebPicture& picture);

    std::map<std::string, Canvas8> decoded_;
    std::map<std::string, std::string> failed_;  // sprite -> why
};

}  // namespace sd
