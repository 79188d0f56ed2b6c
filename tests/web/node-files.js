// The unit tests under node: the source tree (tests/data, data/) is the real one, mounted at its
// own path; /tmp stays in memory, one per test process, so parallel tests never share scratch
// folders (getpid() is the same number in every wasm process).
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const source = process.env.SKYHOP_SOURCE_DIR;
  if (source) {
    FS.mkdirTree(source);
    FS.mount(NODEFS, { root: source }, source);
  }
});
