// The puzzle of the day's maker in the browser: the game's level generator in a Web Worker of its
// own, fetched the first time a player opens the daily, so the page never waits for it and the
// game's frames go on while it works. The page posts it {"input": "2027-01-31 2"} (see
// platform/backends/web/page/scripts/works.js); it answers with {"progress": 0.4} as it goes and
// one {"done": true, "ok", "text", "width", "height", "top", "bottom"} at the end, the pictures as
// RGBA bytes.
#include <emscripten.h>

#include <cstdint>

#include "levels/daily_level.h"

EM_JS(void, sdworker_progress, (float done), { postMessage({"progress" : done}); });

EM_JS(void, sdworker_done,
      (int ok, const char* text, int width, int height, const std::uint8_t* top, const std::uint8_t* bottom),
      {
          var message =
              {"done" : true, "ok" : !!ok, "text" : UTF8ToString(text), "width" : width, "height" : height};
          var transfer = [];
          if (ok) {
              var bytes = width * height * 4;
              message["top"] = HEAPU8.slice(top, top + bytes).buffer;
              message["bottom"] = HEAPU8.slice(bottom, bottom + bytes).buffer;
              transfer = [ message["top"], message["bottom"] ];
          }
          postMessage(message, transfer);
      });

extern "C" EMSCRIPTEN_KEEPALIVE void makeDaily(const char* input) {
    sd::JobResult result = sd::assets::makeDailyLevel(input, [](float done) {
        sdworker_progress(done);
        return true;
    });
    bool ok = result.ok && result.pictures.size() == 2;
    const sd::Canvas8* top = ok ? &result.pictures[0] : nullptr;
    const sd::Canvas8* bottom = ok ? &result.pictures[1] : nullptr;
    sdworker_done(ok, result.text.c_str(), top ? top->width : 0, top ? top->height : 0,
                  top ? top->rgba.data() : nullptr, bottom ? bottom->rgba.data() : nullptr);
}

// The worker waits for the page's message (daily_worker_pre.js).
int main() { return 0; }
