// The game's sound on the browser's audio thread. The game mixes on the page's thread after each frame
// and posts the frames it mixed here (interleaved samples, one Float32Array a post); this processor
// plays them in the order they came, silence when it has none, so a long frame of the page's thread
// never breaks the sound while frames are queued. It tells the page a few dozen times a second what it
// holds, so that the game keeps the queue a little ahead of the output.
class GameSound extends AudioWorkletProcessor {
    constructor(options) {
        super();
        this.channels = options.processorOptions.channels;
        this.chunks = [];        // what came and is not played yet, oldest first
        this.offset = 0;         // samples of chunks[0] played already
        this.received = 0;       // frames received since the start
        this.queued = 0;         // frames received and not yet played
        this.quantaToReport = 0;
        // The loudest sample played in the current half second and in the one before it.
        this.loudest = 0;
        this.loudestBefore = 0;
        this.framesToNewHalf = sampleRate / 2;
        this.port.onmessage = (event) => {
            this.chunks.push(event.data);
            const frames = event.data.length / this.channels;
            this.received += frames;
            this.queued += frames;
        };
    }

    process(inputs, outputs) {
        const out = outputs[0], frames = out[0].length, channels = this.channels;
        let done = 0, loudest = this.loudest;
        while (done < frames && this.chunks.length) {
            const chunk = this.chunks[0];
            const take = Math.min(frames - done, (chunk.length - this.offset) / channels);
            for (let c = 0; c < channels; ++c) {
                const samples = out[c];
                for (let i = 0, at = this.offset + c; i < take; ++i, at += channels) {
                    const v = chunk[at];
                    samples[done + i] = v;
                    if (v > loudest) loudest = v;
                    else if (-v > loudest) loudest = -v;
                }
            }
            done += take;
            this.offset += take * channels;
            if (this.offset >= chunk.length) {
                this.chunks.shift();
                this.offset = 0;
            }
        }
        for (let c = 0; c < channels; ++c) out[c].fill(0, done);
        this.queued -= done;
        this.loudest = loudest;
        this.framesToNewHalf -= frames;
        if (this.framesToNewHalf <= 0) {
            this.framesToNewHalf += sampleRate / 2;
            this.loudestBefore = this.loudest;
            this.loudest = 0;
        }
        if (--this.quantaToReport <= 0) {
            this.quantaToReport = 8;  // about every 20 ms
            this.port.postMessage({"received": this.received, "queued": this.queued, "at": currentFrame + frames,
                                   "loudest": Math.max(this.loudest, this.loudestBefore)});
        }
        return true;
    }
}

registerProcessor("spotdiff-sound", GameSound);
