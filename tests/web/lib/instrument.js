// Put into every page before its own scripts (puppeteer's evaluateOnNewDocument): counts the
// animation frames the page asks for, times each callback, and notes when WebGL first draws.
// The game and the floor page are measured the same way. An address ending in #lockstep runs
// no frame until the harness asks (__skyhopStep), so touches land on the frames it chooses.
//
// For the figures, each frame also keeps what the game says it did (window.__skyhopProbe, which
// the game's frame calls with its phase times, heavy work and scene) and the wasm heap's size;
// report lines of finished levels note the heap as they come. All of it sits in typed arrays
// allocated here once, a ring of kRing frames, so measuring makes no garbage of its own;
// __skyhopFrameLog() copies it out at the end.
(() => {
  const kRing = 1 << 16;  // 18 minutes at 60 frames a second
  const kPhases = 16;     // room for the game's phases (it says how many it sends)
  const frames = {
    count: 0,
    firstDraw: null,
    firstFrameEnd: null,  // when the frame that drew first had done all its work (its programs, glyphs)
    starts: new Float64Array(kRing),
    work: new Float64Array(kRing),
    phases: new Float64Array(kRing * kPhases),
    phaseCount: 0,
    heavy: new Int32Array(kRing),
    scene: new Int16Array(kRing).fill(-1),
    scenes: [],
    sceneNow: -1,
    heapBytes: 0,
    brk: 0,
    firstBrk: 0,  // malloc's top at the game's first frame
    growth: [],  // {frame, at, bytes}: the heap's size whenever it changed
    levels: [],  // {frame, at, heapBytes, brk} at each finished level's report line
  };
  window.__skyhopFrames = frames;

  const heapBytes = () => (window.HEAP8 ? window.HEAP8.length : 0);
  const noteHeap = (at) => {
    const bytes = heapBytes();
    if (bytes !== frames.heapBytes) {
      frames.heapBytes = bytes;
      frames.growth.push({ frame: frames.count, at, bytes });
    }
  };

  // The game's frame calls this once, with its phase times at heap[offset...offset+count).
  window.__skyhopProbe = (heap, offset, count, heavy, scene, brk) => {
    const slot = frames.count % kRing;
    const n = Math.min(count, kPhases);
    frames.phaseCount = n;
    for (let i = 0; i < n; ++i) frames.phases[slot * kPhases + i] = heap[offset + i];
    frames.heavy[slot] = heavy;
    if (scene !== null) {
      let index = frames.scenes.indexOf(scene);
      if (index < 0) index = frames.scenes.push(scene) - 1;
      frames.sceneNow = index;
    }
    frames.scene[slot] = frames.sceneNow;
    if (frames.firstBrk === 0) frames.firstBrk = brk;
    frames.brk = brk;
  };

  const log = console.log.bind(console);
  console.log = (...args) => {
    if (typeof args[0] === "string" && args[0].startsWith('{"level":')) {
      frames.levels.push({ frame: frames.count, at: performance.now(), heapBytes: heapBytes(),
                           brk: frames.brk });
    }
    log(...args);
  };

  const request = window.requestAnimationFrame.bind(window);
  const run = (callback, time) => {
    const start = performance.now();
    const slot = frames.count % kRing;
    frames.heavy[slot] = 0;
    frames.scene[slot] = -1;
    for (let i = 0; i < kPhases; ++i) frames.phases[slot * kPhases + i] = 0;
    callback(time);
    if (frames.firstDraw !== null && frames.firstFrameEnd === null) frames.firstFrameEnd = performance.now();
    frames.starts[slot] = start;
    frames.work[slot] = performance.now() - start;
    noteHeap(start);
    frames.count += 1;
  };

  // The kept frames, oldest first, as plain arrays (once, at the end of a measurement).
  window.__skyhopFrameLog = () => {
    const kept = Math.min(frames.count, kRing);
    const first = frames.count - kept;
    const at = (array, stride = 1) => {
      const out = [];
      for (let f = first; f < frames.count; ++f) {
        const slot = f % kRing;
        out.push(stride === 1 ? array[slot] : Array.from(array.subarray(slot * stride, slot * stride + frames.phaseCount)));
      }
      return out;
    };
    return {
      count: frames.count, first, starts: at(frames.starts), work: at(frames.work),
      phases: frames.phaseCount > 0 ? at(frames.phases, kPhases) : [], heavy: at(frames.heavy),
      scene: at(frames.scene), scenes: frames.scenes, growth: frames.growth, levels: frames.levels,
      heapBytes: frames.heapBytes, brk: frames.brk, firstBrk: frames.firstBrk,
    };
  };

  if (location.hash === "#lockstep") {
    let waiting = [];
    window.requestAnimationFrame = (callback) => { waiting.push(callback); return waiting.length; };
    // Runs frames until `count` have run in all; how many ran.
    window.__skyhopStep = (count) => {
      while (frames.count < count && waiting.length > 0) {
        const due = waiting;
        waiting = [];
        for (const callback of due) run(callback, performance.now());
      }
      return frames.count;
    };
  } else {
    window.requestAnimationFrame = (callback) => request((time) => run(callback, time));
  }
  for (const name of ["drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced"]) {
    const draw = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function (...args) {
      if (frames.firstDraw === null) frames.firstDraw = performance.now();
      return draw.apply(this, args);
    };
  }
})();
