// The page's memory while 200 molecules animate in headless Chromium, at the start of a run and at intervals
// up to its end (ten minutes unless told): the JavaScript heap after a garbage collection, the WebAssembly
// memory, the document's nodes and event listeners, the page's renderer process (its resident memory, which
// counts the browser's code, and the part of it that is not code or other files mapped: the heaps, the
// WebAssembly memory, the canvases' shared memory), and the private dirty memory of all the browser's
// processes. Neither depends on what else runs; a library's pages count as private while no other process
// maps them, so private clean memory is left out. Each program in its busiest state: Lunsett
// after the wall's break, Corvale with the current distribution shown, Brisken with the piston moving in and
// out. A measurement, not a test. Run from the repository after building the web preset:
//   node bench/web_memory.mjs [build-web/site] [--seconds 600] [--interval 60] [--programs corvale,brisken]
import { readdirSync, readFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import process from "node:process";
import { createRequire } from "node:module";
import { parseArgs } from "node:util";

const require = createRequire(path.resolve("web/tests/package.json"));
const { chromium } = require("playwright-core");

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    seconds: { type: "string", default: "600" },
    interval: { type: "string", default: "60" },
    programs: { type: "string", default: "lunsett,corvale,brisken" },
  },
});
const kSeconds = Number(options.seconds);
const kIntervalSeconds = Math.min(Number(options.interval), kSeconds);
const kMolecules = "200";
// Brisken's piston turns from compression to expansion and back this often.
const kPistonTurnMs = 5000;
const kMiB = 1024 * 1024;
const site = path.resolve(positionals[0] ?? "build-web/site");
const control = (name) => `[data-control="${name}"]`;

// What each program does once started, to be at its busiest, and what it keeps doing.
const kPrograms = {
  lunsett: { begin: (page) => page.locator(control("btnBreak")).click() },
  corvale: { begin: (page) => page.locator(control("btnDsp")).click() },
  brisken: {
    begin: (page) => page.locator(control("btnPause")).click(),
    every: (page) => page.locator(control("btnPause")).click(),
  },
};

// The processes this benchmark started (the browser and its children), by pid, with their command lines.
function ownProcesses() {
  const parents = new Map();
  const commands = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
      commands.set(Number(entry), readFileSync(`/proc/${entry}/cmdline`, "utf8").replaceAll("\0", " "));
    } catch {
      // A process that ended while the list was read.
    }
  }
  const ours = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents) {
      if (!ours.has(pid) && ours.has(parent)) {
        ours.add(pid);
        grown = true;
      }
    }
  }
  ours.delete(process.pid);
  return [...ours].map((pid) => ({ pid, command: commands.get(pid) }));
}

// A figure of /proc/<pid>/status or smaps_rollup, in bytes; 0 for a process that has ended.
function kilobyteField(file, field) {
  try {
    const match = new RegExp(`^${field}:\\s+(\\d+) kB`, "m").exec(readFileSync(file, "utf8"));
    return match ? Number(match[1]) * 1024 : 0;
  } catch {
    return 0;
  }
}

function processMemory() {
  const processes = ownProcesses();
  // The page's renderer: the largest of the renderers (a spare one holds no page).
  const renderers = processes.filter((p) => p.command.includes("--type=renderer")).map((p) => {
    const status = `/proc/${p.pid}/status`;
    return { rss: kilobyteField(status, "VmRSS"),
             own: kilobyteField(status, "RssAnon") + kilobyteField(status, "RssShmem") };
  }).sort((a, b) => b.rss - a.rss);
  return {
    rendererRss: renderers[0]?.rss ?? 0,
    rendererOwn: renderers[0]?.own ?? 0,
    allPrivate: processes.reduce((sum, p) => sum + kilobyteField(`/proc/${p.pid}/smaps_rollup`, "Private_Dirty"), 0),
  };
}

async function sample(page, cdp, seconds) {
  await cdp.send("HeapProfiler.collectGarbage");
  const heap = await cdp.send("Runtime.getHeapUsage");
  const dom = await cdp.send("Memory.getDOMCounters");
  const wasmBytes = await page.evaluate(() => Module.HEAP8.buffer.byteLength);
  return { seconds, heapUsed: heap.usedSize, heapTotal: heap.totalSize, wasmBytes, nodes: dom.nodes,
           listeners: dom.jsEventListeners, ...processMemory() };
}

function show(name, s) {
  const mib = (bytes) => (bytes / kMiB).toFixed(1).padStart(6);
  console.log(`${name.padEnd(8)} ${String(s.seconds).padStart(5)} s  JS heap ${mib(s.heapUsed)} MiB used of ` +
              `${mib(s.heapTotal)}  WebAssembly ${mib(s.wasmBytes)} MiB  DOM ${s.nodes} nodes, ${s.listeners} ` +
              `listeners  renderer ${mib(s.rendererRss)} MiB resident, ${mib(s.rendererOwn)} without mapped files  ` +
              `all processes ${mib(s.allPrivate)} MiB private dirty`);
}

const browser = await chromium.launch({
  executablePath: process.env.GAS_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--disable-gpu", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});
console.log(`Chromium ${browser.version()}, ${kSeconds} s per program, load average ${os.loadavg()[0].toFixed(1)}`);
for (const name of options.programs.split(",")) {
  const program = kPrograms[name];
  const context = await browser.newContext({ viewport: { width: 1104, height: 760 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(`file://${site}/${name}.html`);
  await page.locator(control("txtN")).fill(kMolecules);
  await page.locator(control("btnStart")).click();
  await program.begin(page);
  await page.waitForTimeout(2000);
  const first = await sample(page, cdp, 0);
  show(name, first);
  const turning = program.every ? setInterval(() => program.every(page).catch(() => {}), kPistonTurnMs) : null;
  let last = first;
  for (let elapsed = kIntervalSeconds; elapsed <= kSeconds; elapsed += kIntervalSeconds) {
    await page.waitForTimeout(kIntervalSeconds * 1000);
    last = await sample(page, cdp, elapsed);
    show(name, last);
  }
  clearInterval(turning);
  const frames = await page.evaluate(() => Module.gasFrameRequested());
  const growth = (key) => `${((last[key] - first[key]) / kMiB).toFixed(1)} MiB`;
  for (const error of errors) console.log(`${name}: page error: ${error}`);
  console.log(`${name}: still animating ${frames}; growth: JS heap ${growth("heapUsed")}, ` +
              `WebAssembly ${growth("wasmBytes")}, renderer ${growth("rendererRss")} resident, ${growth("rendererOwn")} without mapped files, all processes ${growth("allPrivate")}`);
  await context.close();
}
await browser.close();
