// The page around the game: start-up arguments from the address, the saved
// data folder loaded from IndexedDB before the game starts, the loading bar,
// audio unlocked by the first tap, full screen, and importing a file.
"use strict";
(function () {
  var params = new URLSearchParams(location.search);
  var args = [];
  // ?automation: the protocol drives the game (window.salon.command).
  if (params.has("automation")) args.push("--headless");
  if (params.get("seed")) args.push("--seed", params.get("seed"));
  if (params.get("day")) args.push("--day", params.get("day"));

  var loading = document.getElementById("loading");
  var fill = document.getElementById("loading-fill");
  var text = document.getElementById("loading-text");
  function showProgress(done, total) {
    var percent = total > 0 ? Math.min(100, Math.round((100 * done) / total)) : 0;
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    text.textContent = total > 0 ? "Loading… " + (done / 1048576).toFixed(1) + " of " + (total / 1048576).toFixed(1) + " MB" : "Loading…";
  }
  function fail(message) {
    loading.classList.remove("done");
    loading.classList.add("failed");
    text.textContent = message;
  }

  var Module = {
    arguments: args,
    canvas: document.getElementById("canvas"),
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    // emcc reports the data download as "… (done/total)".
    setStatus: function (status) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || "");
      if (m) showProgress(Number(m[1]), Number(m[2]));
    },
    preRun: [function () {
      // The saved record, its backup and the settings last in IndexedDB;
      // the game starts once they are loaded (or known refused).
      FS.mkdir("/save");
      FS.mount(IDBFS, {}, "/save");
      Module.addRunDependency("salon-save");
      var loaded = function (err) {
        if (err) {
          Module.salonStorageRefused = String((err && err.message) || err);
          console.warn("salon: the browser refuses storage (" + Module.salonStorageRefused + "); progress is not kept");
        }
        Module.removeRunDependency("salon-save");
      };
      try {
        if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("no IndexedDB");
        FS.syncfs(true, loaded);
      } catch (e) {
        loaded(e);
      }
    }],
    onRuntimeInitialized: function () { loading.classList.add("done"); },
    onAbort: function (what) { fail("The game stopped: " + what + ". Reload the page to play on; your progress is kept."); },
  };
  window.Module = Module;
  window.addEventListener("error", function (e) {
    if (e.target && e.target.tagName === "SCRIPT") fail("The game could not be loaded. Check the connection and reload.");
  }, true);

  // What outside scripts and the tests use.
  window.salon = {
    command: function (line) {
      if (!window.salonReady) return '{"ok":false,"error":"the game is still loading"}';
      return Module.ccall("salon_command", "string", ["string"], [line]);
    },
  };

  // Browsers keep sound off until a gesture: the first one resumes it.
  function unlockAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
    if (sdl && sdl.audioContext && sdl.audioContext.state === "running") {
      ["pointerdown", "touchend", "keydown"].forEach(function (t) { document.removeEventListener(t, unlockAudio, true); });
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (t) { document.addEventListener(t, unlockAudio, true); });

  // Nothing on the page scrolls or zooms under a finger.
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
  document.addEventListener("dblclick", function (e) { e.preventDefault(); });

  var tools = document.getElementById("tools");
  var hideTools = 0;
  function showTools() {
    tools.classList.remove("hidden");
    clearTimeout(hideTools);
    hideTools = setTimeout(function () { tools.classList.add("hidden"); }, 4000);
  }
  showTools();
  document.addEventListener("mousemove", showTools);
  document.addEventListener("touchstart", function (e) {
    var t = e.touches[0];
    if (t && t.clientX > innerWidth - 120 && t.clientY > innerHeight - 60) showTools();
  }, { passive: true });

  // In full screen the page asks for landscape where the browser allows it.
  function holdLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function () {});
  }
  document.getElementById("fullscreen").addEventListener("click", function () {
    var root = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (root.requestFullscreen) root.requestFullscreen({ navigationUI: "hide" }).then(holdLandscape, function () {});
    else if (root.webkitRequestFullscreen) root.webkitRequestFullscreen();
  });

  // A phone held upright: a notice over the game, and the day paused as
  // when the page is hidden, until it is turned.
  var upright = window.matchMedia("(orientation: portrait) and (pointer: coarse)");
  Module.salonTurned = function () { return upright.matches; };
  function showTurn() {
    document.body.classList.toggle("turn", upright.matches);
    if (!window.salonReady || document.visibilityState === "hidden") return;
    Module.ccall("salon_page_event", null, ["number"], [upright.matches ? 0 : 1]);
  }
  if (upright.addEventListener) upright.addEventListener("change", showTurn);
  else upright.addListener(showTurn);
  Module.salonReady = function () {
    window.salonReady = true;
    showTurn();
  };
  showTurn();

  // A file chosen or dropped goes into the browser's file system, where the
  // game's import checks it as on the desktop.
  function takeFile(file) {
    if (!file || !window.salonReady) return;
    if (file.size > (1 << 20)) {
      console.warn("salon: " + file.name + " is too large to be a saved record");
    }
    file.arrayBuffer().then(function (buffer) {
      try { FS.mkdir("/import"); } catch (e) {}
      var path = "/import/" + Date.now() + ".json";
      FS.writeFile(path, new Uint8Array(buffer));
      Module.ccall("salon_file_chosen", null, ["string"], [path]);
    });
  }
  var picker = document.getElementById("import-file");
  document.getElementById("import").addEventListener("click", function () { picker.click(); });
  picker.addEventListener("change", function () { takeFile(picker.files[0]); picker.value = ""; });
  document.addEventListener("dragover", function (e) { e.preventDefault(); document.body.classList.add("dragging"); });
  document.addEventListener("dragleave", function () { document.body.classList.remove("dragging"); });
  document.addEventListener("drop", function (e) {
    e.preventDefault();
    document.body.classList.remove("dragging");
    if (e.dataTransfer && e.dataTransfer.files.length) takeFile(e.dataTransfer.files[0]);
  });

  // The game itself loads once the offline copy is settled: a new build's
  // worker, waiting since the last visit, takes over first (the page loads
  // again from it), so that the page, program and data are of one build.
  function startGame() {
    window.salonStarted = true;
    var script = document.createElement("script");
    script.src = "salon.js";
    script.async = true;
    document.body.appendChild(script);
  }
  var workers = navigator.serviceWorker;
  if (workers && window.isSecureContext && !params.has("no-offline")) {
    workers.register("sw.js").then(function (registration) {
      // Each start looks for a new build, which installs in the background
      // and is taken at the start after.
      if (navigator.onLine !== false) registration.update().catch(function () {});
      if (registration.waiting && workers.controller) {
        workers.addEventListener("controllerchange", function () { location.reload(); });
        registration.waiting.postMessage("take-over");
        // Never a page left empty: a take-over that does not come in time
        // plays this build, and the next start tries again.
        setTimeout(function () { if (!window.salonStarted) startGame(); }, 8000);
        return;
      }
      startGame();
    }, function (e) {
      console.warn("salon: no offline copy (" + e + ")");
      startGame();
    });
  } else {
    startGame();
  }
})();
