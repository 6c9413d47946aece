// Main-thread time per animation frame in headless Chromium while 200 molecules animate in Corvale's page:
// the frame clock's tick with its drawing batch, unthrottled and at CPU throttling rate 4 (a first-round
// pupil's Chromebook). A measurement, not a test. Run from the repository after building the web preset:
//   node bench/web_frame_time.mjs build-web/site
import path from "node:path";
import process from "node:process";
import { createRequire } from "node:module";

const require = createRequire(path.resolve("web/tests/package.json"));
const { chromium } = require("playwright-core");

const kFrames = 300;
const kMolecules = "200";
const site = path.resolve(process.argv[2] ?? "build-web/site");
const browser = await chromium.launch({
  executablePath: process.env.GAS_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--disable-gpu", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});
console.log(`Chromium ${browser.version()}`);
for (const rate of [1, 4]) {
  const context = await browser.newContext({ viewport: { width: 1104, height: 760 } });
  const page = await context.newPage();
  await (await context.newCDPSession(page)).send("Emulation.setCPUThrottlingRate", { rate });
  await page.goto(`file://${site}/corvale.html`);
  await page.locator('[data-control="txtN"]').fill(kMolecules);
  await page.locator('[data-control="btnStart"]').click();
  await page.waitForTimeout(1000);
  const figures = await page.evaluate((frames) => new Promise((resolve) => {
    const tick = Module.gasFrame;
    const times = [];
    Module.gasFrame = () => {
      const start = performance.now();
      tick();
      times.push(performance.now() - start);
    };
    let shown = 0;
    const start = performance.now();
    const count = () => {
      if (++shown < frames) return requestAnimationFrame(count);
      times.sort((a, b) => a - b);
      resolve({
        framesPerSecond: (shown * 1000) / (performance.now() - start),
        meanMs: times.reduce((a, b) => a + b, 0) / times.length,
        p95Ms: times[Math.floor(times.length * 0.95)],
      });
    };
    requestAnimationFrame(count);
  }), kFrames);
  console.log(`throttling ${rate}: ${figures.framesPerSecond.toFixed(1)} frames per second, ` +
              `${figures.meanMs.toFixed(2)} ms per frame (95 % under ${figures.p95Ms.toFixed(2)} ms)`);
  await context.close();
}
await browser.close();
