// The sound manager for test content: silent Ogg Vorbis clips of known lengths at audio/NAME.ogg,
// like the game's own clips, and the manager's object with its music and sound players.
#pragma once

#include <map>
#include <string>

#include "platform/json/json_value.h"

#include "tests/support/ogg_file.h"
#include "tests/support/test_game.h"

namespace sd::test {

// The manager's fields and the length of the clip each names; the clip is called like the field.
inline const std::map<std::string, float>& gameClips() {
    static const std::map<std::string, float> clips = {
        {"btnSound", 0.2f},      {"GameOver", 1.5f},   {"LevelComplete", 1.0f}, {"correctSound", 0.5f},
        {"wrongSound", 0.4f},    {"StartTimer", 0.6f}, {"timerFast", 0.7f},     {"timeUp", 0.8f},
        {"confettiBlast", 0.9f}, {"introMusic", 4.0f}};
    return clips;
}

inline void addGameClips(TempContent& content) {
    for (auto& [name, seconds] : gameClips()) content.file("audio/" + name + ".ogg", silentOgg(seconds));
}

// The manager's object: the music player first (looping, at 0.8), then the sound player.
inline JsonValue soundManagerObject(const std::string& name = "SoundManager") {
    JsonValue manager = JsonValue::object({{"type", "SoundManager"}});
    for (auto& [field, seconds] : gameClips()) manager[field] = field;
    JsonValue music = JsonValue::object({{"type", "AudioSource"}, {"loop", true}, {"volume", 0.8}});
    JsonValue sounds = JsonValue::object({{"type", "AudioSource"}});
    return JsonValue::object({{"name", name}, {"components", JsonValue::array({music, sounds, manager})}});
}

}  // namespace sd::test
