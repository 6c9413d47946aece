// The pages in WebKit, the engine of every browser on an iPad: Debian's WebKitGTK MiniBrowser driven through
// WebKitWebDriver (selenium-webdriver), on the X display that the test runs under (Xvfb in CTest), from files
// and from a local static server.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { createServer } from "node:net";
import process from "node:process";
import { after, before, test } from "node:test";
import { Builder, By, until } from "selenium-webdriver";
import {
  fileUrl, kBrowserTimeout, kPageTimeout, kPrograms, kStartButton, layoutProblems, measureLayout, outputDir,
  siteDir,
} from "./pages.mjs";
import { startStaticServer } from "./static_server.mjs";

const kDriver = process.env.GAS_WEBKIT_DRIVER ?? "/usr/bin/WebKitWebDriver";
const kMiniBrowser = process.env.GAS_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const kDriverPollMs = 100;

let driverProcess;
let driver;
let server;

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, "127.0.0.1", resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

async function waitForDriver(address) {
  const deadline = Date.now() + kBrowserTimeout;
  while (Date.now() < deadline) {
    if (driverProcess.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${driverProcess.exitCode}`);
    const ready = await fetch(`${address}/status`).then((r) => r.ok, () => false);
    if (ready) return;
    await new Promise((resolve) => setTimeout(resolve, kDriverPollMs));
  }
  throw new Error("WebKitWebDriver did not answer");
}

before(async () => {
  const port = await freePort();
  driverProcess = spawn(kDriver, [`--port=${port}`, "--host=127.0.0.1"], { stdio: "ignore" });
  const address = `http://127.0.0.1:${port}`;
  await waitForDriver(address);
  driver = await new Builder().usingServer(address).withCapabilities({
    browserName: "MiniBrowser",
    "webkitgtk:browserOptions": { binary: kMiniBrowser, args: ["--automation"] },
  }).build();
  await driver.manage().setTimeouts({ pageLoad: kPageTimeout, script: kPageTimeout });
  const capabilities = await driver.getCapabilities();
  const webdriver = (await import("selenium-webdriver/package.json", { with: { type: "json" } })).default;
  console.log(`WebKit: ${capabilities.getBrowserName()} ${capabilities.getBrowserVersion()} through ` +
              `WebKitWebDriver and selenium-webdriver ${webdriver.version}`);
  server = await startStaticServer(siteDir());
}, { timeout: 2 * kBrowserTimeout });

after(async () => {
  await driver?.quit();
  driverProcess?.kill();
  await server?.close();
});

async function checkPage(url, title) {
  await driver.get(url);
  await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  assert.equal(await driver.getTitle(), title);
  assert.deepEqual(layoutProblems(await driver.executeScript(`return (${measureLayout})();`)), []);
}

for (const { name, title } of kPrograms) {
  test(`${name} from a file`, { timeout: kBrowserTimeout }, () => checkPage(fileUrl(name), title));
  test(`${name} from 127.0.0.1`, { timeout: kBrowserTimeout }, () => checkPage(`${server.url}${name}.html`, title));
}

// Lunsett's main path in WebKit: a start, the wall's break, a restart; the molecules in the box's pixels.
test("lunsett driven: start, break the wall, restart", { timeout: kBrowserTimeout }, async () => {
  await driver.get(fileUrl("lunsett"));
  const start = await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  const cyanPixels = () => driver.executeScript(`
    const canvas = document.querySelector('[data-control="picB"] canvas');
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 0 && data[i + 1] === 255 && data[i + 2] === 255) ++count;
    return count;`);
  await start.click();
  const wallButton = await driver.findElement(By.css('[data-control="btnBreak"]'));
  await driver.wait(until.elementIsVisible(wallButton), kPageTimeout);
  await driver.sleep(500);
  assert.ok(await cyanPixels() > 0, "no molecules of the real run in the box");
  await wallButton.click();
  assert.equal(await wallButton.getAttribute("textContent"), "一時停止");
  const file = path.join(outputDir(), "lunsett_webkit.png");
  writeFileSync(file, await driver.takeScreenshot(), "base64");
  console.log(`screenshot: ${file}`);
  await driver.findElement(By.css('[data-control="btnEnd"]')).click();
  await driver.sleep(300);
  assert.ok(await start.isDisplayed());
  assert.deepEqual(layoutProblems(await driver.executeScript(`return (${measureLayout})();`)), []);
});
