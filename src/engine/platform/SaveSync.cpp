#include "engine/platform/SaveSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__

// The page's side of it lives in Module.skyhopSave: a timer, one write-back in flight at a time
// (IDBFS refuses overlapping ones), and the one notice.
// clang-format off
EM_JS(void, skyhop_save_sync_install, (int delayMs), {
  if (Module['skyhopSaveMounted'] === undefined || Module['skyhopSave']) {
    return;
  }
  var text = 'Progress is not saved in this browser (private browsing, or its storage is ' +
             'blocked or full): it lasts only while this page stays open.';
  var state = {timer: null, busy: false, again: false, told: false,
               failed: !Module['skyhopSaveMounted']};
  state.notice = function() {
    if (state.told) {
      return;
    }
    state.told = true;
    console.warn('skyhop: ' + text);
    if (Module['skyhopNotice']) {
      Module['skyhopNotice'](text);
    }
  };
  state.sync = function() {
    if (state.timer !== null) {
      clearTimeout(state.timer);
      state.timer = null;
    }
    if (state.failed) {
      return;
    }
    if (state.busy) {
      state.again = true;
      return;
    }
    state.busy = true;
    FS.syncfs(false, function(error) {
      state.busy = false;
      if (error) {
        state.failed = true;
        state.notice();
        return;
      }
      if (state.again) {
        state.again = false;
        state.sync();
      }
    });
  };
  state.soon = function() {
    if (state.timer === null && !state.failed) {
      state.timer = setTimeout(state.sync, delayMs);
    }
  };
  Module['skyhopSave'] = state;
  if (state.failed) {
    state.notice();
  }
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') {
        state.sync();
      }
    });
  }
  if (typeof window !== 'undefined') {
    window.addEventListener('pagehide', state.sync);
  }
});

EM_JS(void, skyhop_save_sync_soon, (void), {
  if (Module['skyhopSave']) {
    Module['skyhopSave'].soon();
  }
});

EM_JS(void, skyhop_save_sync_now, (void), {
  if (Module['skyhopSave']) {
    Module['skyhopSave'].sync();
  }
});
// clang-format on

namespace skyhop {

SaveSync::SaveSync(const std::filesystem::path& /*folder*/) {
  skyhop_save_sync_install(kDelayMs);
}

void SaveSync::Committed() {
  skyhop_save_sync_soon();
}

void SaveSync::WriteBackNow() {
  skyhop_save_sync_now();
}

}  // namespace skyhop

#else

namespace skyhop {

SaveSync::SaveSync(const std::filesystem::path& /*folder*/) {}
void SaveSync::Committed() {}
void SaveSync::WriteBackNow() {}

}  // namespace skyhop

#endif
