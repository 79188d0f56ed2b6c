# Read by CTest before the suites are made into tests (NodeSuites.cmake): the unit tests that
# cannot hold under node, each with why. Their suites run without them; a name that no longer
# exists is an error there.
set(SKYHOP_NODE_EXCLUDED
  # The browser build's executable folder is the page's fixed /skyhop, where no test binary is.
  ExecutableFolderTest.HoldsTheRunningTestBinary
  # They hold the main thread's clips and saves to the worker threads', and this build has none.
  SoundBankWithoutWorkerTest.PumpedOnTheMainThreadItMakesTheWorkersClipsExactly
  SoundBankWithoutWorkerTest.AReadMakesWhatItAsksForAtOnceAndTheSameClip
  WorkerThreadsModeTest.WithoutWorkerThreadsTheGamePlaysAndSavesExactlyTheSame
  # emscripten's OpenAL plays through a page's AudioContext; node has none.
  AudioDeviceTest.PlaysAClipThroughOpenAlUntilItEnds
  AudioDeviceTest.APauseHoldsEverySoundWhereItWas
  # It reads back what reached file descriptor 2, which emscripten's stderr does not keep.
  LogSinkTest.TakesTheLinesWhileItLivesAndStderrGetsThemAgainAfterwards
  # Its reference field, worked out pixel pair by pixel pair, did not finish within CTest's 300 s
  # in wasm under node (the desktop runs it).
  DistanceFieldTest.EqualsTheFieldByItsDefinitionForRoundSlantedAndThinShapes)
