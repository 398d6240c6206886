/*
 * Builds a MediaSource whose two functions turn a sprite or clip name into a path below the
 * content root and decode that file; each holds its own copy of the root.
 */
#include "platform/content/content_files.h"

#include "platform/audio/clip_file.h"
#include "platform/draw/png.h"

namespace sd {

MediaSource contentFiles(const std::string& contentRoot) {
    MediaSource files;
    files.picture = [contentRoot](const std::string& sprite, std::string* error) {
        return readPng(contentRoot + "/sprites/" + sprite + ".png", error);
    };
    files.clip = [contentRoot](const std::string& name, std::string* error) {
        std::string file = contentRoot + "/audio/" + name + ".ogg";
        std::shared_ptr<AudioClip> clip = loadAudioClip(file, name, error);
        // Picture errors pass through as readPng gives them.
        if (!clip && error) *error = file + ": " + *error;
        return clip;
    };
    return files;
}

}  // namespace sd
