// The sound manager for test content: silent 16-bit mono WAVE clips of known lengths, which the
// resource loader reads from audio/NAME.ogg like the game's own clips, and the manager's object
// with its music and sound players.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/test_game.h"

namespace sd::test {

inline std::string silentWave(float seconds, int sampleRate = 8000) {
    auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(sampleRate) + 0.5f);
    std::uint32_t dataBytes = samples * 2;
    std::string out;
    auto text = [&](const char* s) { out.append(s, 4); };
    auto number = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(static_cast<std::uint32_t>(sampleRate), 4);
    number(static_cast<std::uint32_t>(sampleRate) * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    out.append(dataBytes, '\0');
    return out;
}

// The manager's fields and the length of the clip each names; the clip is called like the field.
inline const std::map<std::string, float>& gameClips() {
    static const std::map<std::string, float> clips = {
        {"btnSound", 0.2f},      {"GameOver", 1.5f},   {"LevelComplete", 1.0f}, {"correctSound", 0.5f},
        {"wrongSound", 0.4f},    {"StartTimer", 0.6f}, {"timerFast", 0.7f},     {"timeUp", 0.8f},
        {"confettiBlast", 0.9f}, {"introMusic", 4.0f}};
    return clips;
}

inline void addGameClips(TempContent& content) {
    for (auto& [name, seconds] : gameClips()) content.file("audio/" + name + ".ogg", silentWave(seconds));
}

// The manager's object: the music player first (looping, at 0.8), then the sound player.
inline nlohmann::json soundManagerObject(const std::string& name = "SoundManager") {
    nlohmann::json manager = {{"type", "SoundManager"}};
    for (auto& [field, seconds] : gameClips()) manager[field] = field;
    return {
        {"name", name},
        {"components",
         {{{"type", "AudioSource"}, {"loop", true}, {"volume", 0.8}}, {{"type", "AudioSource"}}, manager}}};
}

}  // namespace sd::test
