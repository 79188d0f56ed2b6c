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

// Without the library no stream reads as Theora, and the clip is reported as unplayable.
SKYHOP_FORWARD_VOID(Theora(), th_info_init, (th_info * info), (info))
SKYHOP_FORWARD_VOID(Theora(), th_info_clear, (th_info * info), (info))
SKYHOP_FORWARD_VOID(Theora(), th_comment_init, (th_comment * comment), (comment))
SKYHOP_FORWARD_VOID(Theora(), th_comment_clear, (th_comment * comment), (comment))
SKYHOP_FORWARD(Theora(), int, th_decode_headerin, TH_ENOTFORMAT,
               (th_info * info, th_comment* comment, th_setup_info** setup, ogg_packet* packet),
               (info, comment, setup, packet))
SKYHOP_FORWARD_VOID(Theora(), th_setup_free, (th_setup_info * setup), (setup))
SKYHOP_FORWARD(Theora(), th_dec_ctx*, th_decode_alloc, nullptr,
               (const th_info* info, const th_setup_info* setup), (info, setup))
SKYHOP_FORWARD_VOID(Theora(), th_decode_free, (th_dec_ctx * decoder), (decoder))
SKYHOP_FORWARD(Theora(), int, th_decode_packetin, TH_EFAULT,
               (th_dec_ctx * decoder, const ogg_packet* packet, ogg_int64_t* granule),
               (decoder, packet, granule))
SKYHOP_FORWARD(Theora(), int, th_decode_ycbcr_out, TH_EFAULT,
               (th_dec_ctx * decoder, th_ycbcr_buffer buffer), (decoder, buffer))
SKYHOP_FORWARD(Theora(), ogg_int64_t, th_granule_frame, -1, (void* codec, ogg_int64_t granule),
               (codec, granule))
