// The resource loader: sprites by path, sound clips, animation controllers, the font and JSON data,
// all from the content folder and each loaded once. A missing or broken file logs one error line
// naming it and gives nothing (an image without a sprite, a silent clip); it never stops the game.
//
// Where things live under the content root:
//   sprites/PATH.png       a sprite ("Top/Level_top_7"), with an optional PATH.json holding
//                          {"border": [left, bottom, right, top]} for nine-slice drawing
//   audio/NAME.ogg         a sound clip
//   animations/NAME.json   an animation controller
//   fonts/Quicksand-Bold.ttf
//   fonts/boot/Quicksand-Bold.ttf   the splash's letters only, drawn until the whole font has come
//                                   (in the browser, which streams it in)
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/draw/rasterizer.h"
#include "platform/draw/texture_store.h"
#include "platform/content/resource_refs.h"
#include "platform/json/json_value.h"

namespace sd {

class Log;
class Font;
struct AudioClip;

// Where the loader gets a sprite's pixels and a clip's samples: the desktop and headless backends
// decode the content folder's own files (platform/content/content_files.h); the browser's page decodes the
// pictures and sounds of its packages itself, so the game carries no decoder of its own there.
struct MediaSource {
    // The sprite's pixels ("UI/title"), or nothing with what is wrong in *error.
    std::function<std::optional<Canvas8>(const std::string& sprite, std::string* error)> picture;
    // The clip's samples ("btnSound"), or null with what is wrong in *error.
    std::function<std::shared_ptr<AudioClip>(const std::string& name, std::string* error)> clip;
};

struct Sprite {
    std::string path;
    int texture = TextureStore::kWhite;
    int width = 0;
    int height = 0;
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels
};

class Resources {
public:
    Resources(std::string contentRoot, MediaSource media, Log& log);
    ~Resources();

    SpriteRef sprite(const std::string& path);
    // A sprite the game made itself (the day's puzzle's pictures), found under `path` from now on in
    // place of any file's; held like any other, and let go of when nothing holds it. A path names one
    // picture: while its sprite is held, adding it again gives the one there is.
    SpriteRef addSprite(const std::string& path, Canvas8 image);
    // Lets go of the sprites nothing holds any more (those of a scene that has just ended), so a run
    // holds the pictures of one level at a time, not of every level played.
    void releaseUnusedSprites();
    ClipRef clip(const std::string& name);
    // Files still on their way (a browser streams the sounds in after the game has started): a clip
    // asked for before its file is here is silent until contentArrived() finds the file and fills it,
    // the same clip, so whoever holds it plays the sound from then on; the font is the boot font until
    // contentArrived() finds the whole one.
    using StillComing = std::function<bool(const std::string& relativePath)>;
    void setStillComing(StillComing stillComing) { stillComing_ = std::move(stillComing); }
    void contentArrived();
    ControllerRef controller(const std::string& name);
    Font* font();
    TextureStore& textures() { return textures_; }
    const std::string& root() const { return root_; }
    // A JSON file below the content root, read and parsed once; null (after one error line) when
    // it is missing or malformed. Content does not change while the game runs. The game's files
    // nest a few levels; one nested past kDeepestJson levels is refused as it is read, before any
    // reader walks (or prints) its values one level at a time.
    static constexpr int kDeepestJson = 256;
    const JsonValue* json(const std::string& relativePath);
    Log& log() const { return log_; }
    // Whether the content folder holds the file, from a listing of its folder made once (until more
    // content arrives): most sprites have no border file, and a listing costs less than an open that
    // fails.
    bool contentHas(const std::string& relativePath);
    // A text setting of the game (settings.json at the content root: the advertising game
    // identifier, the store page address...); empty, with an error line, when it is missing.
    std::string setting(const std::string& key);

private:
    std::shared_ptr<AudioClip> loadClip(const std::string& name);
    std::shared_ptr<Sprite> spriteOf(const std::string& path, Canvas8 image);

    std::string root_;
    Log& log_;
    TextureStore textures_;
    MediaSource media_;
    std::map<std::string, SpriteRef> sprites_;
    std::map<std::string, ClipRef> clips_;
    StillComing stillComing_;
    std::map<std::string, std::shared_ptr<AudioClip>> awaitedClips_;  // silent until their files come
    std::map<std::string, ControllerRef> controllers_;
    std::unique_ptr<Font> font_;
    bool fontTried_ = false;
    bool fontIsStandIn_ = false;  // the boot font, while the whole one is still coming
    std::map<std::string, std::unique_ptr<JsonValue>> documents_;
    std::map<std::string, std::set<std::string>> folderListings_;  // folder -> the names of its files
};

}  // namespace sd
