// Frames per second and main-thread time per animation frame in headless Chromium while 200 molecules animate
// in Corvale's page with the current distribution shown (its busiest state), unthrottled and at CPU
// throttling rate 4 (a first-round pupil's Chromebook). Beside it, two reference pages under the same
// throttling, to tell the page's cost from the browser's: an empty page that only requests animation frames,
// and a bare canvas of the molecule box's size on which as many discs are stamped per frame as the program
// stamps. Each figure is the median of several runs taken in turn. A measurement, not a test. Run from the
// repository after building the web preset:
//   node bench/web_frame_time.mjs [build-web/site] [--runs N]
import os from "node:os";
import path from "node:path";
import process from "node:process";
import { createRequire } from "node:module";
import { parseArgs } from "node:util";

const require = createRequire(path.resolve("web/tests/package.json"));
const { chromium } = require("playwright-core");

const { values: options, positionals } = parseArgs({ allowPositionals: true, options: { runs: { type: "string", default: "3" } } });
const kRuns = Number(options.runs);
const kFrames = 600;
const kMolecules = "200";
// The molecule box's canvas at one device pixel per window pixel, and the discs stamped per frame there
// (each molecule erased and drawn again).
const kBoxWidth = 777;
const kBoxHeight = 513;
const kStampsPerFrame = 400;
const site = path.resolve(positionals[0] ?? "build-web/site");
const browser = await chromium.launch({
  executablePath: process.env.GAS_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--disable-gpu", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});
console.log(`Chromium ${browser.version()}, ${kFrames} frames a run, median of ${kRuns} runs`);

// The reference pages, set up in the page: the empty one does nothing.
function stampDiscs({ width, height, stampsPerFrame }) {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  document.body.append(canvas);
  const g = canvas.getContext("2d", { alpha: false });
  const stamps = ["#00ffff", "#606060"].map((colour) => {
    const stamp = document.createElement("canvas");
    stamp.width = stamp.height = 8;
    const s = stamp.getContext("2d");
    s.fillStyle = colour;
    s.beginPath();
    s.arc(4, 4, 4, 0, 2 * Math.PI);
    s.fill();
    return stamp;
  });
  let frame = 0;
  const draw = () => {
    ++frame;
    for (let k = 0; k < stampsPerFrame; ++k) {
      g.drawImage(stamps[k & 1], (k * 37 + frame) % (width - 8), (k * 53 + frame) % (height - 8));
    }
    requestAnimationFrame(draw);
  };
  requestAnimationFrame(draw);
}

// Frames per second over kFrames frames, the program's tick (with its drawing batch) where there is one, and
// the main thread's busy time per frame (every task: script, style, layout, painting, the canvases' commit).
async function measure(page, cdp) {
  await cdp.send("Performance.enable");
  const taskSeconds = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const before = await taskSeconds();
  const figures = await page.evaluate((frames) => new Promise((resolve) => {
    const tick = globalThis.Module?.gasFrame;
    let tickMs = 0;
    if (tick) {
      Module.gasFrame = () => {
        const start = performance.now();
        tick();
        tickMs += performance.now() - start;
      };
    }
    let shown = 0;
    const start = performance.now();
    const count = () => {
      if (++shown < frames) return requestAnimationFrame(count);
      resolve({ framesPerSecond: (shown * 1000) / (performance.now() - start), tickMs: tick ? tickMs / shown : null });
    };
    requestAnimationFrame(count);
  }), kFrames);
  figures.mainMs = ((await taskSeconds()) - before) * 1000 / kFrames;
  return figures;
}

const kPages = {
  "empty page": async () => {},
  "bare canvas": (page) => page.evaluate(stampDiscs, { width: kBoxWidth, height: kBoxHeight, stampsPerFrame: kStampsPerFrame }),
  "Corvale": async (page) => {
    await page.goto(`file://${site}/corvale.html`);
    await page.locator('[data-control="txtN"]').fill(kMolecules);
    await page.locator('[data-control="btnStart"]').click();
    await page.locator('[data-control="btnDsp"]').click();
  },
};

const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
for (const rate of [1, 4]) {
  const runs = new Map(Object.keys(kPages).map((name) => [name, []]));
  for (let run = 0; run < kRuns; ++run) {
    for (const [name, open] of Object.entries(kPages)) {
      const context = await browser.newContext({ viewport: { width: 1104, height: 760 } });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate });
      await open(page);
      await page.waitForTimeout(1000);
      runs.get(name).push(await measure(page, cdp));
      await context.close();
    }
  }
  console.log(`throttling ${rate} (load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores):`);
  for (const [name, list] of runs) {
    const tick = list[0].tickMs === null ? "" : `, the program's tick ${median(list.map((f) => f.tickMs)).toFixed(2)} ms`;
    console.log(`  ${name.padEnd(12)} ${median(list.map((f) => f.framesPerSecond)).toFixed(1)} frames per second ` +
                `(runs ${list.map((f) => f.framesPerSecond.toFixed(1)).join(", ")}), main thread ` +
                `${median(list.map((f) => f.mainMs)).toFixed(2)} ms per frame${tick}`);
  }
}
await browser.close();
