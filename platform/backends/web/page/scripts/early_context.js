// The game's WebGL context, made while the code is on its way rather than in the game's start (a
// tenth of a second on a slow phone): the canvas at its size in device pixels, as the game sizes it,
// and the context with the attributes the game asks for (webgl_draw.cpp), so that the game's own
// request is given this one.
function makeEarlyContext(canvas) {
    var box = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    canvas.getContext("webgl",
                     {alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true});
}
