// The cost of one update of N active position tweens (x and y, out-quad ease, endless yoyo,
// as our BM_TweenUpdate_Move), in two JavaScript tween libraries on this machine's Node.js.
// Prints one JSON line per library and count: {"peer":…,"version":…,"tweens":N,"ns_per_tween":…}
// with the median over repeated timed runs. Time is stepped by hand, 1/60 s an update, so the
// libraries' own clocks and tickers play no part.
import { readFileSync } from 'node:fs';
import { Easing, Group, Tween } from '@tweenjs/tween.js';
import gsap from 'gsap';

const counts = process.argv.slice(2).map(Number).filter((n) => n > 0);
const repeats = Number(process.env.PEER_REPEATS || 7);
const updatesPerRun = (n) => Math.max(20, Math.round(2e6 / n));

const version = (name) =>
  JSON.parse(readFileSync(new URL(`./node_modules/${name}/package.json`, import.meta.url))).version;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Runs `update(step)` for a number of frames after a warm-up and returns ns per tween per update.
function measure(n, update, moved) {
  let frame = 0;
  const step = () => update(++frame / 60);
  for (let i = 0; i < 60; ++i) step();
  const samples = [];
  for (let r = 0; r < repeats; ++r) {
    const updates = updatesPerRun(n);
    const start = process.hrtime.bigint();
    for (let i = 0; i < updates; ++i) step();
    samples.push(Number(process.hrtime.bigint() - start) / (updates * n));
  }
  if (!moved()) throw new Error('the tweens did not move their objects');
  return median(samples);
}

function objects(n) {
  return Array.from({ length: n }, () => ({ x: 0, y: 0 }));
}

function tweenJs(n) {
  const group = new Group();
  const targets = objects(n);
  targets.forEach((o, i) => {
    group.add(
      new Tween(o)
        .to({ x: i % 100, y: 5 }, 1500)
        .easing(Easing.Quadratic.Out)
        .repeat(Infinity)
        .yoyo(true)
        .start(0),
    );
  });
  return measure(n, (seconds) => group.update(seconds * 1000), () => targets[n - 1].y !== 0);
}

function gsapTweens(n) {
  gsap.ticker.remove(gsap.updateRoot);  // driven by hand below
  gsap.ticker.lagSmoothing(0);
  gsap.globalTimeline.clear();
  const targets = objects(n);
  const base = gsap.globalTimeline.time();
  targets.forEach((o, i) => {
    gsap.to(o, { x: i % 100, y: 5, duration: 1.5, ease: 'power1.out', repeat: -1, yoyo: true });
  });
  const result = measure(n, (seconds) => gsap.updateRoot(base + seconds), () => targets[n - 1].y !== 0);
  gsap.globalTimeline.clear();
  return result;
}

const peers = [
  ['@tweenjs/tween.js', tweenJs],
  ['gsap', gsapTweens],
];
for (const n of counts) {
  for (const [name, run] of peers) {
    const ns = run(n);
    console.log(JSON.stringify({ peer: name, version: version(name), tweens: n, ns_per_tween: Number(ns.toFixed(2)) }));
  }
}
process.exit(0);
