// The page around a program's window: scales the window to the viewport, offers full screen where the
// browser has it, and says so in Japanese when WebAssembly cannot run.
(() => {
  const kWindowWidth = 1016;
  const kWindowHeight = 760;
  // Room the full-screen control needs beside the window: its size and its distance from the edge.
  const kControlRoom = 44;

  const stage = document.getElementById("stage");
  const button = document.getElementById("fullscreen");
  const root = document.documentElement;
  const canFullscreen = Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  const inFullscreen = () => Boolean(document.fullscreenElement || document.webkitFullscreenElement);

  // The largest scale that shows the whole window with its proportions kept; the control goes to the right
  // of the window or below it, and the window shrinks a little only when neither margin has room for it.
  function fitWindow() {
    button.hidden = !canFullscreen || inFullscreen();
    const width = root.clientWidth;
    const height = root.clientHeight;
    let scale = Math.min(width / kWindowWidth, height / kWindowHeight);
    let top = (height - kWindowHeight * scale) / 2;
    if (!button.hidden && (width - kWindowWidth * scale) / 2 < kControlRoom) {
      scale = Math.min(scale, width / kWindowWidth, (height - kControlRoom) / kWindowHeight);
      top = Math.min((height - kWindowHeight * scale) / 2, height - kControlRoom - kWindowHeight * scale);
    }
    const left = (width - kWindowWidth * scale) / 2;
    stage.style.transform = `translate(${left}px, ${Math.max(0, top)}px) scale(${scale})`;
  }

  button.addEventListener("click", () => {
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request) Promise.resolve(request.call(root)).catch(() => {});
  });
  for (const event of ["resize", "fullscreenchange", "webkitfullscreenchange"]) {
    window.addEventListener(event, fitWindow);
    document.addEventListener(event, fitWindow);
  }
  fitWindow();

  // Without WebAssembly (or where a policy stops it from compiling) the module aborts before it starts.
  let started = false;
  const sayUnavailable = () => {
    if (started) return;
    stage.hidden = true;
    document.getElementById("unavailable").hidden = false;
  };
  window.Module = {
    onRuntimeInitialized: () => { started = true; },
    onAbort: sayUnavailable,
  };
  if (typeof WebAssembly !== "object") sayUnavailable();
})();
