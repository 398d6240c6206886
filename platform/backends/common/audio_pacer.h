// How much sound a backend renders from the world's mixer after each game frame, for an output that
// plays what it is handed from a queue (an SDL audio device, the browser's audio graph). The queue is
// kept a little ahead of the output (about 50 to 80 ms) so it does not run dry between frames, and
// the voices move on with the game clock.
#pragma once

namespace sd {

// Renders the frame's elapsed time at the output rate, carrying the fraction of a sample frame to the
// next; renders more when the queue would fall under kLow (after a stall, or at the start); and drops
// what it renders while the queue is above kHigh (the output fell behind), so the sound heard stays
// close to the game.
class AudioPacer {
public:
    static constexpr double kLow = 0.050, kTarget = 0.065, kHigh = 0.150;  // seconds queued

    explicit AudioPacer(int rate) : rate_(rate) {}
    struct Step {
        int frames = 0;
        bool queue = true;
    };
    Step next(double seconds, int queuedFrames);

private:
    int rate_;
    double owed_ = 0;  // sample frames due but not yet rendered, below one
};

}  // namespace sd
