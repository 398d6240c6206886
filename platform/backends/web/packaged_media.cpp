/*
 * Copies pictures and sounds that the page has already decoded into the game's own types. Both
 * functions first ask for the size, which also tells whether the page has the item, then make room
 * and let the page fill it. A failure is described by the file's path under content/ and the
 * page's reason.
 */
#include "platform/backends/web/packaged_media.h"

#include "platform/backends/web/web_js.h"

namespace sd {

namespace {
// Tells the page which kind of item a name belongs to when asking for its problem.
enum MediaKind { kPicture = 0, kSound = 1 };

std::string problemWith(MediaKind kind, const std::string& name, const std::string& file) {
    return "content/" + file + ": " + takeJsText(sdweb_packaged_problem(kind, name.c_str()));
}
}  // namespace

std::optional<Canvas8> packagedPicture(const std::string& sprite, std::string* error) {
    Canvas8 canvas;
    sdweb_packaged_picture_size(sprite.c_str(), &canvas.width, &canvas.height);
    // A size that is not positive means there is no picture, and nothing is copied.
    if (canvas.width <= 0 || canvas.height <= 0) {
        if (error) *error = problemWith(kPicture, sprite, "sprites/" + sprite + ".webp");
        return std::nullopt;
    }
    canvas.rgba.resize(static_cast<std::size_t>(canvas.width) * canvas.height * 4);
    sdweb_packaged_picture_copy(sprite.c_str(), canvas.rgba.data());
    return canvas;
}

std::shared_ptr<AudioClip> packagedSound(const std::string& name, std::string* error) {
    int rate = 0;
    int length = sdweb_packaged_sound_length(name.c_str(), &rate);
    // Only a negative length means that there is no sound; a length of 0 gives an empty clip and
    // no error.
    if (length < 0) {
        if (error) *error = problemWith(kSound, name, "audio/" + name + ".ogg");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<std::size_t>(length));
    sdweb_packaged_sound_take(name.c_str(), clip->samples.data());
    return clip;
}

}  // namespace sd
