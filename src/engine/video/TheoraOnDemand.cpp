// The Theora decoder's calls, each opening the library on its first use: Debian's build of it
// pulls in a drawing library and its X11 chain, some twenty shared objects that a run playing
// no clip (a headless level) has no use for. A new Theora call needs its line here.
#include <theora/theoradec.h>

#include "engine/core/ForwardOnDemand.h"
#include "engine/core/SharedLibrary.h"

namespace {

const skyhop::SharedLibrary& Theora() {
  static const skyhop::SharedLibrary library("libtheoradec.so.1", "libtheora0");
  return library;
}

}  // namespace

// Without the library no stream reads as Theora, and the clip is reported as unplayable. The
// parameters keep the header's names.
SKYHOP_FORWARD_VOID(Theora(), th_info_init, (th_info * _info), (_info))
SKYHOP_FORWARD_VOID(Theora(), th_info_clear, (th_info * _info), (_info))
SKYHOP_FORWARD_VOID(Theora(), th_comment_init, (th_comment * _tc), (_tc))
SKYHOP_FORWARD_VOID(Theora(), th_comment_clear, (th_comment * _tc), (_tc))
SKYHOP_FORWARD(Theora(), int, th_decode_headerin, TH_ENOTFORMAT,
               (th_info * _info, th_comment* _tc, th_setup_info** _setup, ogg_packet* _op),
               (_info, _tc, _setup, _op))
SKYHOP_FORWARD_VOID(Theora(), th_setup_free, (th_setup_info * _setup), (_setup))
SKYHOP_FORWARD(Theora(), th_dec_ctx*, th_decode_alloc, nullptr,
               (const th_info* _info, const th_setup_info* _setup), (_info, _setup))
SKYHOP_FORWARD_VOID(Theora(), th_decode_free, (th_dec_ctx * _dec), (_dec))
SKYHOP_FORWARD(Theora(), int, th_decode_packetin, TH_EFAULT,
               (th_dec_ctx * _dec, const ogg_packet* _op, ogg_int64_t* _granpos),
               (_dec, _op, _granpos))
SKYHOP_FORWARD(Theora(), int, th_decode_ycbcr_out, TH_EFAULT,
               (th_dec_ctx * _dec, th_ycbcr_buffer _ycbcr), (_dec, _ycbcr))
SKYHOP_FORWARD(Theora(), ogg_int64_t, th_granule_frame, -1, (void* _encdec, ogg_int64_t _granpos),
               (_encdec, _granpos))
