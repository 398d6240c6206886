/*
 * Loads content on first request and keeps it by name, so holders share one sprite, clip or
 * controller. Failures are mostly kept too, as null entries, which saves repeated reads and
 * repeated log lines. Where content comes in packages, clips and the font may first be given as
 * placeholders; contentArrived() has to be called after a package comes, to replace them and to
 * forget old folder listings.
 */
#include "platform/content/resources.h"

#include <algorithm>

#include "platform/content/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/draw/font.h"
#include "platform/base/file_bytes.h"
#include "platform/json/json_parser.h"
#include "platform/base/log.h"

namespace sd {

Resources::Resources(std::string contentRoot, MediaSource media, Log& log)
    : root_(std::move(contentRoot)), log_(log), media_(std::move(media)) {}
Resources::~Resources() = default;

const JsonValue* Resources::json(const std::string& relativePath) {
    if (auto it = documents_.find(relativePath); it != documents_.end()) return it->second.get();
    // The entry is made before the read, so every failure below leaves a null document behind and
    // later calls return null without reading or logging again.
    std::unique_ptr<JsonValue>& document = documents_[relativePath];
    std::string path = root_ + "/" + relativePath;
    const std::optional<std::string> text = readFileBytes(path);
    if (!text) {
        log_.error("Cannot read " + path + ": file missing");
        return nullptr;
    }
    JsonDocument parsed = JsonParser::parse(*text, kDeepestJson);
    if (parsed.tooDeep)
        log_.error("Cannot read " + path + ": nested deeper than " + std::to_string(kDeepestJson) +
                   " levels");
    else if (!parsed.ok()) log_.error("Cannot read " + path + ": not valid JSON (" + parsed.error + ")");
    else document = std::make_unique<JsonValue>(std::move(parsed.value));
    return document.get();
}

// Answers from a listing of the folder made at the first question and kept until contentArrived(),
// so many questions about one folder cost a single listing.
bool Resources::contentHas(const std::string& relativePath) {
    std::size_t slash = relativePath.rfind('/');
    std::string folder = slash == std::string::npos ? "" : relativePath.substr(0, slash);
    auto [listing, isNew] = folderListings_.try_emplace(folder);
    if (isNew) listing->second = namesIn(root_ + "/" + folder);
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "sprites/a.json" looks
    // for "a.json" in the listing of "sprites".
    return listing->second.count(relativePath.substr(slash + 1)) > 0;
}

namespace {
// The border file is optional, so contentHas() is asked first: json() would log an error for a
// file that is absent. The border is set only when all four values are numbers, never in part.
void readBorder(Resources& resources, const std::string& sidecar, Sprite& sprite) {
    if (!resources.contentHas(sidecar)) return;
    const JsonValue* json = resources.json(sidecar);
    if (!json) return;
    const JsonValue& border = (*json)["border"];
    if (!border.isArray() || border.size() != 4 ||
        !std::all_of(border.elements().begin(), border.elements().end(), isFloatNumber)) {
        resources.log().error("Sprite border file " + resources.root() + "/" + sidecar +
                              " needs \"border\": [left, bottom, right, top]");
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) sprite.border[i] = border[i].asFloat();
}
}  // namespace

SpriteRef Resources::sprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    std::string error = "nothing decodes pictures here";
    std::optional<Canvas8> image = media_.picture ? media_.picture(path, &error) : std::nullopt;
    if (!image) {
        log_.error("Sprite '" + path + "' cannot be loaded: " + error);
        // The null is remembered, so this picture is not tried again unless addSprite() supplies
        // it.
        return sprites_[path] = nullptr;
    }
    std::shared_ptr<Sprite> sprite = spriteOf(path, std::move(*image));
    readBorder(*this, "sprites/" + path + ".json", *sprite);
    return sprites_[path] = sprite;
}

// Keeps a sprite already loaded under the path, since holders may share it, but fills the place of
// one that failed. No border file is read for it.
SpriteRef Resources::addSprite(const std::string& path, Canvas8 image) {
    if (auto it = sprites_.find(path); it != sprites_.end() && it->second) return it->second;
    return sprites_[path] = spriteOf(path, std::move(image));
}

std::shared_ptr<Sprite> Resources::spriteOf(const std::string& path, Canvas8 image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->width = image.width;
    sprite->height = image.height;
    sprite->texture = textures_.add(Texture{image.width, image.height, std::move(image.rgba), 1});
    return sprite;
}

// A use count of 1 means that only this map holds the sprite. Its texture is released before the
// entry goes, as the id is read from the sprite. Null entries stay, so failed pictures remain
// remembered; a dropped sprite is loaded anew when next asked for.
void Resources::releaseUnusedSprites() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second && it->second.use_count() == 1) {
            textures_.release(it->second->texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
std::string clipFile(const std::string& name) { return "audio/" + name + ".ogg"; }
}  // namespace

std::shared_ptr<AudioClip> Resources::loadClip(const std::string& name) {
    std::string error = "nothing decodes sounds here";
    std::shared_ptr<AudioClip> result = media_.clip ? media_.clip(name, &error) : nullptr;
    if (!result) log_.error("Sound clip '" + name + "' cannot be loaded: " + error);
    return result;
}

ClipRef Resources::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (stillComing_ && stillComing_(clipFile(name))) {
        // Callers get a silent clip at once. The same object is kept in awaitedClips_ through a
        // pointer that may change it, so the sound can be filled in later under the handles
        // already given out.
        auto silent = std::make_shared<AudioClip>();
        silent->name = name;
        awaitedClips_[name] = silent;
        return clips_[name] = silent;
    }
    return clips_[name] = loadClip(name);
}

namespace {
constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
// The browser's boot package carries a stand-in that has only the letters the splash writes: the whole
// font comes with the next package.
constexpr const char* kBootFontFile = "fonts/boot/Quicksand-Bold.ttf";
}  // namespace

void Resources::contentArrived() {
    folderListings_.clear();
    // The whole font takes the stand-in's place before the next frame draws a text, with an atlas of its
    // own: no text keeps glyphs of the stand-in's.
    if (fontIsStandIn_ && !stillComing_(kFontFile)) {
        // The next font() loads the whole file. Pointers from an earlier font() must not be kept
        // across this call.
        font_.reset();
        fontTried_ = fontIsStandIn_ = false;
    }
    // Clips whose file is still on its way keep waiting. The others leave the list whether or not
    // they load, so a failure is logged once and the clip stays silent.
    std::erase_if(awaitedClips_, [this](const auto& awaited) {
        const auto& [name, silent] = awaited;
        if (stillComing_ && stillComing_(clipFile(name))) return false;
        // Assigns into the shared object instead of replacing it: a new pointer in clips_ would
        // leave earlier holders with the silence.
        if (std::shared_ptr<AudioClip> arrived = loadClip(name)) *silent = std::move(*arrived);
        return true;
    });
}

// A missing or malformed controller is stored as null, so its error is logged at the first request
// only.
ControllerRef Resources::controller(const std::string& name) {
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    std::string file = "animations/" + name + ".json";
    ControllerRef result;
    if (const JsonValue* json = this->json(file)) {
        std::string error;
        result = AnimatorController::parse(*json, &error);
        if (!result) log_.error("Animation " + root_ + "/" + file + " is malformed: " + error);
    }
    controllers_[name] = result;
    return result;
}

// The document is cached but the complaint is not: each request for a missing setting logs again
// and returns an empty text.
std::string Resources::setting(const std::string& key) {
    const JsonValue* settings = json("settings.json");
    if (!settings || !(*settings)[key].isString()) {
        log_.error("Setting '" + key + "' is missing from " + root_ + "/settings.json");
        return {};
    }
    return (*settings)[key].asString();
}

Font* Resources::font() {
    if (!fontTried_) {
        // Set before the load, so a font that fails is not tried at every call; font() then
        // returns null.
        fontTried_ = true;
        fontIsStandIn_ = stillComing_ && stillComing_(kFontFile);
        std::string error;
        font_ = Font::load(root_ + "/" + (fontIsStandIn_ ? kBootFontFile : kFontFile), textures_, &error);
        if (!font_) log_.error("The game's font cannot be loaded: " + error);
    }
    return font_.get();
}

}  // namespace sd
