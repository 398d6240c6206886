// The page's loading label (#loading): the code's share of the bytes before the first frame, then
// only while a scene waits for its files, and one line when a file cannot be had and is asked for
// again.
var loadingLabel = (function () {
    var element = document.getElementById("loading");
    var label = element.querySelector(".label"), track = element.querySelector(".track");
    var bar = element.querySelector(".bar");
    var trouble = false;  // the label says why a file is asked for again
    var gameUp = false;   // the game draws its own progress from its first frame on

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
            var fraction = Math.min(1, share());
            bar.style.width = (fraction * 100).toFixed(1) + "%";
            label.textContent = "Loading " + Math.round(fraction * 100) + "%";
        });
    }

    function showTrouble(line) {
        trouble = true;
        element.hidden = false;
        track.hidden = true;
        label.textContent = line;
    }

    function clearTrouble() {
        if (!trouble) return;
        trouble = false;
        element.hidden = true;
    }

    // The game is up: from now on the label shows only while a scene's files are on their way.
    function gameShown() {
        gameUp = true;
        element.hidden = true;
        label.textContent = "Loading";
        track.hidden = true;
    }

    function fail(line) { label.textContent = line; }

    return {showProgress: showProgress, showTrouble: showTrouble, clearTrouble: clearTrouble,
            gameShown: gameShown, fail: fail};
})();
