// Writes the game's sounds into CONTENT_DIR/audio as Ogg Vorbis files, with clips.json giving
// each clip's file and exact length in seconds.
#include "audio/clips.h"
#include "audio/ogg_writer.h"
#include "audio/synth.h"

#include "platform/json/json_value.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// A clip that can't be written doesn't end the run: the rest are still tried and clips.json still
// lists them all, but the exit code becomes 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_audio CONTENT_DIR\n";
        return 2;
    }
    std::string folder = std::string(argv[1]) + "/audio";
    std::filesystem::create_directories(folder);
    std::vector<sd::assets::audio::Clip> clips = sd::assets::audio::soundEffects();
    clips.push_back(sd::assets::audio::introMusic());

    sd::JsonValue table = sd::JsonValue::object();
    bool ok = true;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const sd::assets::audio::Clip& clip = clips[i];
        std::string file = clip.name + ".ogg";
        // The serial is the clip's place in the list, counted from 1, so it differs between clips.
        // Adding or moving an effect changes the serials of those after it, and the music, added
        // last, is always among them.
        if (!sd::assets::audio::writeOgg(folder + "/" + file, clip.samples, sd::assets::audio::kSampleRate,
                                         clip.quality, static_cast<int>(i) + 1)) {
            std::cerr << "gen_audio: cannot write " << folder << "/" << file << "\n";
            ok = false;
        }
        // The cast to double keeps the fraction of a second: 11025 samples at 22050 give 0.5, not
        // 0.
        table[clip.name] = sd::JsonValue::object(
            {{"file", file},
             {"length", static_cast<double>(clip.samples.size()) / sd::assets::audio::kSampleRate}});
    }
    std::ofstream out(folder + "/clips.json");
    out << table.dump(2) << "\n";
    // One check covers both opening and writing, since a stream that failed to open ignores what
    // is sent to it and stays failed.
    if (!out) {
        std::cerr << "gen_audio: cannot write " << folder << "/clips.json\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
