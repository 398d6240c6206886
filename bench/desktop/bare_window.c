/* The yardstick for the desktop game's measurements: a bare SDL2 program that opens the same window
 * the game opens (same flags, size and renderer choice), presents frames of one colour paced the
 * same way, and prints the same benchmark lines:
 *   bare_window [--size WxH] [--frames N]
 *   benchmark first frame presented
 *   benchmark frames 1-N: whole process 1.23 ms/frame, 60.0 frames/s
 *   benchmark peak memory 40.1 MB
 */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double clock_seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static double peak_memory_megabytes(void) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    double kilobytes = 0;
    if (!status) return 0;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0) kilobytes = atof(line + 6);
    fclose(status);
    return kilobytes / 1024;
}

int main(int argc, char** argv) {
    int width = 486, height = 864, frames = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--size") == 0) sscanf(argv[i + 1], "%dx%d", &width, &height);
        else if (strcmp(argv[i], "--frames") == 0) frames = atoi(argv[i + 1]);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    double cpu_start = 0, wall_start = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    for (int frame = 0; frame < frames; ++frame) {
        Uint64 started = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 60, 110, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        double left = 1.0 / 60 - (double)(SDL_GetPerformanceCounter() - started) / (double)frequency;
        if (left > 0.001) SDL_Delay((Uint32)(left * 1000));
        if (frame == 0) {
            fprintf(stderr, "benchmark first frame presented\n");
            cpu_start = clock_seconds(CLOCK_PROCESS_CPUTIME_ID);
            wall_start = clock_seconds(CLOCK_MONOTONIC);
        }
    }
    if (frames > 1) {
        double cpu = clock_seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
        double wall = clock_seconds(CLOCK_MONOTONIC) - wall_start;
        fprintf(stderr, "benchmark frames 2-%d: whole process %.2f ms/frame, %.1f frames/s\n", frames,
                cpu * 1000 / (frames - 1), (frames - 1) / wall);
    }
    fprintf(stderr, "benchmark peak memory %.1f MB\n", peak_memory_megabytes());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
