// The page's loading label (#loading): the code's share of its bytes before the first frame; then
// only while the game waits for a scene's files; and, over either, one line while a file cannot be
// had and is asked for again.
var loadingLabel = (function () {
    var element = document.getElementById("loading");
    var label = element.querySelector(".label"), track = element.querySelector(".track");
    var bar = element.querySelector(".bar");
    var trouble = "";     // why a file is asked for again, while it is
    var gameUp = false;   // the game draws its own progress from its first frame on
    var waiting = false;  // the game waits for a scene's files
    var fraction = 0;     // the code's share of its bytes

    function render() {
        element.hidden = !trouble && gameUp && !waiting;
        track.hidden = !!trouble || gameUp;
        if (trouble) label.textContent = trouble;
        else if (gameUp) label.textContent = "Loading";
        else label.textContent = "Loading " + Math.round(fraction * 100) + "%";
        bar.style.width = (fraction * 100).toFixed(1) + "%";
    }

    // The code's share of its bytes, share() from 0 to 1, until the game is up; once an animation
    // frame at most: the bytes come in many small pieces, and each redrawn bar would take the main
    // thread from the code's start.
    var progressDue = false;
    function showProgress(share) {
        if (progressDue) return;
        progressDue = true;
        requestAnimationFrame(function () {
            progressDue = false;
            if (gameUp) return;
            fraction = Math.min(1, share());
            render();
        });
    }

    function showTrouble(line) {
        trouble = line;
        render();
    }

    function clearTrouble() {
        if (!trouble) return;
        trouble = "";
        render();
    }

    // The game is up: from now on the label shows only while it waits for a scene's files.
    function gameShown() {
        gameUp = true;
        render();
    }

    function showWaiting(show) {
        waiting = show;
        render();
    }

    function fail(line) { label.textContent = line; }

    return {showProgress: showProgress, showTrouble: showTrouble, clearTrouble: clearTrouble,
            gameShown: gameShown, showWaiting: showWaiting, fail: fail};
})();
