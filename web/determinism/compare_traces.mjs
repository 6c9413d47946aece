// Compares the event traces of the native and the WebAssembly gas_determinism. Every number in a trace is a
// double's bit pattern, so equal lines mean bit-for-bit equal runs.
//   1. Placement: the starting states of the two builds may differ only as far as their C libraries' cos,
//      sin and log differ (by an ulp or so): a relative difference above kPlacementTolerance fails.
//   2. Dynamics: the WebAssembly build started from the native build's starting states must resolve every
//      event exactly as the native build did, bit for bit.
// It also says, for each program, whether the two runs from the seed agree and where they part.
// Usage: node compare_traces.mjs NATIVE_PROGRAM WASM_PROGRAM.js
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import process from "node:process";

const kMaxOutput = 64 * 1024 * 1024;
// A few units in the last place of a single-precision number: what two libraries' cosf or logf may differ by.
const kPlacementTolerance = 1e-6;

function traceOf(command, args) {
  const run = spawnSync(command, args, { encoding: "utf8", maxBuffer: kMaxOutput });
  if (run.error || run.status !== 0) {
    const why = run.error ? run.error.message : `exit status ${run.status}: ${run.stderr.trim()}`;
    console.error(`cannot run ${[command, ...args].join(" ")}: ${why}`);
    process.exit(2);
  }
  return run.stdout.trimEnd().split("\n");
}

function doubleOf(bits) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt(`0x${bits}`));
  return view.getFloat64(0);
}

// The trace's lines per program: name -> lines from its "run" line on.
function byProgram(lines) {
  const programs = new Map();
  let current = null;
  for (const line of lines) {
    if (line.startsWith("run ")) programs.set(line.split(" ")[1], current = []);
    current.push(line);
  }
  return programs;
}

// How two "state" lines differ: the count of differing values and the largest relative difference.
function stateDifference(nativeLine, wasmLine) {
  const a = nativeLine.split(" ").slice(2);
  const b = wasmLine.split(" ").slice(2);
  let differing = 0;
  let largest = 0;
  for (let k = 0; k < a.length; ++k) {
    if (a[k] === b[k]) continue;
    ++differing;
    const x = doubleOf(a[k]);
    const y = doubleOf(b[k]);
    largest = Math.max(largest, Math.abs(x - y) / Math.max(Math.abs(x), Math.abs(y)));
  }
  return { values: a.length, differing, largest };
}

function firstDifference(a, b) {
  for (let k = 0; k < Math.max(a.length, b.length); ++k) {
    if (a[k] !== b[k]) return k;
  }
  return -1;
}

function eventsBefore(lines, index) {
  const last = lines.slice(0, index).findLast((line) => line.startsWith("event "));
  return last ? Number(last.split(" ")[1]) : 0;
}

const [nativeProgram, wasmProgram] = process.argv.slice(2);
if (!nativeProgram || !wasmProgram) {
  console.error("usage: node compare_traces.mjs NATIVE_PROGRAM WASM_PROGRAM.js");
  process.exit(2);
}
if (!existsSync(nativeProgram)) {
  console.error(`${nativeProgram} is missing: build the native build's gas_determinism first (tools/test.sh does)`);
  process.exit(2);
}
const native = byProgram(traceOf(nativeProgram, []));
const wasm = byProgram(traceOf(process.execPath, [wasmProgram]));
const nativeStarts = [...native.values()].map((lines) => lines[1]);
const wasmFromNativeStarts = byProgram(traceOf(process.execPath, [wasmProgram, "--from-states", ...nativeStarts]));

let passed = true;
for (const [name, nativeLines] of native) {
  const wasmLines = wasm.get(name) ?? [];
  const placement = stateDifference(nativeLines[1], wasmLines[1] ?? "");
  const events = eventsBefore(nativeLines, nativeLines.length);
  const fromSeed = firstDifference(nativeLines, wasmLines);
  if (fromSeed < 0) {
    console.log(`${name}: ${events} events from the seed identical bit for bit, placement included`);
  } else {
    console.log(`${name}: placement differs in ${placement.differing} of ${placement.values} values, by at ` +
                `most ${placement.largest.toExponential(2)} relative; the runs from the seed part after ` +
                `${eventsBefore(nativeLines, fromSeed)} events`);
    const eventOrder = nativeLines.findIndex((line, k) => line.startsWith("event ") &&
        line.split(" ").slice(0, 4).join(" ") !== (wasmLines[k] ?? "").split(" ").slice(0, 4).join(" "));
    if (eventOrder >= 0) console.log(`  the first event with other partners: ${nativeLines[eventOrder].split(" ")[1]}`);
    for (let k = fromSeed; k < nativeLines.length; ++k) {
      if (!nativeLines[k].startsWith("state ") || nativeLines[k] === wasmLines[k]) continue;
      const [, after] = nativeLines[k].split(" ");
      const d = stateDifference(nativeLines[k], wasmLines[k] ?? "");
      console.log(`  after ${after} events: ${d.differing} of ${d.values} values differ, by at most ` +
                  `${d.largest.toExponential(2)} relative`);
    }
    if (!(placement.largest <= kPlacementTolerance)) {
      console.log(`  FAILED: the placements differ by more than the C libraries' functions could explain`);
      passed = false;
    }
  }
  const replayed = wasmFromNativeStarts.get(name) ?? [];
  const dynamics = firstDifference(nativeLines.slice(2), replayed.slice(2));
  if (dynamics < 0) {
    console.log(`  from the native start, ${events} events in WebAssembly identical bit for bit`);
  } else {
    console.log(`  FAILED: from the native start, WebAssembly differs at\n    native ` +
                `${nativeLines[dynamics + 2]}\n    wasm   ${replayed[dynamics + 2]}`);
    passed = false;
  }
}
console.log(passed ? "1 passed, 0 failed" : "0 passed, 1 failed");
process.exit(passed ? 0 : 1);
