#include "engine/platform/SaveSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__

// The page's side of it lives in Module.skyhopSave: the write-back and the one notice. A
// write-back is the whole folder as it stands, put into IndexedDB in one transaction made in the
// calling task, in the frame that committed. IDBFS's own syncfs reads what IndexedDB holds first
// and writes in a later task, which a page being reloaded or closed may never get; a write-back
// begun while the page is being left is not always kept either, so none waits for that. One
// transaction also never pairs the database and its log from two moments, and IndexedDB runs the
// transactions in the order they were made. `writing` counts those not yet done.
// clang-format off
EM_JS(void, skyhop_save_sync_install, (const char* folderText), {
  if (Module['skyhopSaveMounted'] === undefined || Module['skyhopSave']) {
    return;
  }
  var folder = UTF8ToString(folderText);
  var text = 'Progress is not saved in this browser (private browsing, or its storage is ' +
             'blocked or full): it lasts only while this page stays open.';
  var state = {writing: 0, told: false, failed: !Module['skyhopSaveMounted']};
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
  state.fail = function(why) {
    if (!state.failed) {
      state.failed = true;
      console.error('skyhop: the save could not be written to IndexedDB (' + why + ')');
    }
    state.notice();
  };
  state.sync = function() {
    if (state.failed) {
      return;
    }
    var idbfs = FS.filesystems.IDBFS;
    var db = idbfs.dbs[folder];
    if (!db) {
      state.fail('the database the page mounted is not open');
      return;
    }
    var transaction = null;
    try {
      transaction = db.transaction([idbfs.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(idbfs.DB_STORE_NAME);
      state.writing++;
      transaction.oncomplete = function() {
        state.writing--;
      };
      transaction.onabort = function() {
        state.writing--;
        state.fail(transaction.error || 'the transaction was aborted');
      };
      // What the folder no longer holds goes too: a stale log beside a newer database would be
      // played over it at the next start.
      store.delete(IDBKeyRange.bound(folder + '/', folder + '/' + String.fromCharCode(0xffff)));
      idbfs.getLocalSet({mountpoint: folder}, function(error, local) {
        if (error) {
          throw error;
        }
        Object.keys(local.entries).sort().forEach(function(path) {
          idbfs.loadLocalEntry(path, function(error, entry) {
            if (error) {
              throw error;
            }
            store.put(entry, path);
          });
        });
      });
      // Nothing more comes: IndexedDB may commit without waiting for this page to hear back.
      if (transaction.commit) {
        transaction.commit();
      }
    } catch (error) {
      // Never half of it: the delete alone would leave IndexedDB without a save.
      if (transaction) {
        try {
          transaction.abort();
        } catch (ignored) {
        }
      }
      state.fail(error);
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

EM_JS(void, skyhop_save_sync_now, (void), {
  if (Module['skyhopSave']) {
    Module['skyhopSave'].sync();
  }
});
// clang-format on

namespace skyhop {

SaveSync::SaveSync(const std::filesystem::path& folder) {
  if (!folder.empty()) {  // a store in memory has nothing to write back
    skyhop_save_sync_install(folder.string().c_str());
  }
}

void SaveSync::Committed() {
  skyhop_save_sync_now();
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
