/*
 * Decodes clips on a worker thread, one at a time in the order they were first asked for.
 * stillComing queues a name, decodeQueued moves it from queue_ to done_ and raises arrived_, and
 * take hands the result over. The mutex guards the queue, both name collections and the two flags.
 */
#include "platform/backends/desktop/background_clips.h"

#include <utility>

#include "platform/content/content_files.h"

namespace sd {

namespace {
constexpr const char* kFolder = "audio/";
constexpr const char* kExtension = ".ogg";

// The clip a content file holds ("audio/btnSound.ogg" -> "btnSound"), or empty for any other file.
std::string clipNamed(const std::string& relativePath) {
    const std::string folder = kFolder, extension = kExtension;
    // The size test also turns away "audio/.ogg", whose clip name would be empty.
    if (relativePath.size() <= folder.size() + extension.size() || !relativePath.starts_with(folder) ||
        !relativePath.ends_with(extension))
        return "";
    return relativePath.substr(folder.size(), relativePath.size() - folder.size() - extension.size());
}
}  // namespace

BackgroundClips::BackgroundClips(std::string contentRoot)
    : root_(std::move(contentRoot)), thread_([this] { decodeQueued(); }) {}

// The thread uses the other members, so it must be joined before they are destroyed.
BackgroundClips::~BackgroundClips() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool BackgroundClips::stillComing(const std::string& relativePath) {
    std::string name = clipNamed(relativePath);
    if (name.empty()) return false;
    std::lock_guard lock(mutex_);
    // Only the first question inserts the name, so a clip is queued once.
    if (asked_.insert(name).second) {
        queue_.push_back(name);
        wake_.notify_one();
        return true;
    }
    return !done_.contains(name);
}

std::shared_ptr<AudioClip> BackgroundClips::take(const std::string& name, std::string* error) {
    Decoded decoded;
    {
        std::lock_guard lock(mutex_);
        // Handed over once; the entry stays, empty, so that the file is no longer coming.
        if (auto it = done_.find(name); it != done_.end()) decoded = std::exchange(it->second, {});
    }
    // Runs without the lock. A failed decode carries its error text, so its first take reports
    // that instead of decoding again.
    if (!decoded.clip && decoded.error.empty()) decoded = decode(name);
    if (!decoded.clip && error) *error = decoded.error;
    return decoded.clip;
}

bool BackgroundClips::arrived() {
    std::lock_guard lock(mutex_);
    // Several decodes finished between two calls give a single true.
    return std::exchange(arrived_, false);
}

BackgroundClips::Decoded BackgroundClips::decode(const std::string& name) const {
    Decoded decoded;
    decoded.clip = contentFiles(root_).clip(name, &decoded.error);
    return decoded;
}

void BackgroundClips::decodeQueued() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        // Tested before the queue, so closing skips the names still waiting.
        if (closing_) return;
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked while decoding, so stillComing, take and arrived need not wait for a long clip.
        lock.unlock();
        Decoded decoded = decode(name);
        lock.lock();
        done_[name] = std::move(decoded);
        arrived_ = true;
    }
}

}  // namespace sd
