// Put into every page before its own scripts (puppeteer's evaluateOnNewDocument): counts the
// animation frames the page asks for, times each callback, and notes when WebGL first draws.
// The game and the floor page are measured the same way. An address ending in #lockstep runs
// no frame until the harness asks (__skyhopStep), so touches land on the frames it chooses.
(() => {
  // firstFrameEnd: when the frame that drew first had done all its work (its programs, glyphs).
  const frames = { count: 0, work: [], starts: [], firstDraw: null, firstFrameEnd: null };
  window.__skyhopFrames = frames;
  const request = window.requestAnimationFrame.bind(window);
  const run = (callback, time) => {
    const start = performance.now();
    callback(time);
    if (frames.firstDraw !== null && frames.firstFrameEnd === null) frames.firstFrameEnd = performance.now();
    frames.starts.push(start);
    frames.work.push(performance.now() - start);
    frames.count += 1;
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
