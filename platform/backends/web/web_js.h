// The C++ view of library_spotdiff.js: the browser functions the web backend calls.
#pragma once

#include <string>

extern "C" {
void sdweb_log(int isError, const char* text);
void sdweb_scene_shown(const char* name);
void sdweb_install_hook();

int sdweb_audio_open(int rate, int channels);
void sdweb_audio_prepare();
int sdweb_audio_running();
int sdweb_audio_queued();
// The page's audio node plays these later from its ring buffer, filled after each frame.
void sdweb_audio_push(const float* samples, int frames);
void sdweb_audio_suspend(int suspend);

char* sdweb_storage_read();
int sdweb_storage_write(const char* text);
char* sdweb_storage_keep_aside();
void sdweb_storage_watch();
char* sdweb_storage_error();

void sdweb_picture_fetch(const char* sprite);
void sdweb_picture_keep(const char* sprite);
int sdweb_picture_state(const char* sprite);
char* sdweb_picture_error(const char* sprite);
void sdweb_picture_size(const char* sprite, int* width, int* height);
void sdweb_picture_take(const char* sprite, unsigned char* rgba);
void sdweb_picture_forget(const char* sprite);

int sdweb_file_size(const char* path);
void sdweb_file_copy(const char* path, char* bytes);
char* sdweb_folder_names(const char* folder);
float sdweb_content_arrived();
// Whether the player's system asks for reduced motion (prefers-reduced-motion), as it is now.
int sdweb_reduced_motion();
// Whether the player's main pointer is a finger (pointer: coarse), as it is now.
int sdweb_touch_screen();
// Says the line in the page's polite live region, for a screen reader.
void sdweb_announce(const char* text);
// The browser's back key pauses the level or closes a pop-up as Escape does (sdweb_back_key), and
// leaves the page only where Escape has nothing to do.
void sdweb_watch_back_key();
int sdweb_scene_ready(const char* scene);
int sdweb_content_is_coming(const char* path);
int sdweb_scene_failures(const char* scene);
void sdweb_content_ask_again();
char* sdweb_scene_problem(const char* scene);
int sdweb_content_generation();
void sdweb_packaged_picture_size(const char* sprite, int* width, int* height);
void sdweb_packaged_picture_copy(const char* sprite, unsigned char* rgba);
int sdweb_packaged_sound_length(const char* name, int* rate);
void sdweb_packaged_sound_take(const char* name, short* samples);
char* sdweb_packaged_problem(int isSound, const char* name);

int sdweb_job_start(int id, const char* work, const char* input);
float sdweb_job_progress(int id);
int sdweb_job_state(int id);
char* sdweb_job_text(int id);
void sdweb_job_picture_size(int id, int index, int* width, int* height);
void sdweb_job_picture_copy(int id, int index, unsigned char* rgba);
void sdweb_job_forget(int id);

void sdweb_show_loading(int show);
void sdweb_open_url(const char* address);
// Fills four floats in CSS pixels; at a device pixel ratio of 3, a top inset of 40 takes 120
// pixels off the safe area.
void sdweb_safe_insets(float* topRightBottomLeft);
}

namespace sd {

// A text the browser side allocated, copied and freed; empty for a null one.
std::string takeJsText(char* text);

}  // namespace sd
