#include "engine/video/VideoClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include "engine/core/Log.h"

namespace skyhop {

namespace {

// Far above any clip the game ships; a bigger file is a mistake, not a video to load into memory.
constexpr std::uintmax_t kMaxClipBytes = std::uintmax_t{256} * 1024 * 1024;

// One compressed frame and the frame number it shows.
struct Packet {
  std::vector<unsigned char> data;
  std::int64_t frame = -1;
};

class SyncState {
 public:
  SyncState() { ogg_sync_init(&state_); }
  ~SyncState() { ogg_sync_clear(&state_); }
  SyncState(const SyncState&) = delete;
  SyncState& operator=(const SyncState&) = delete;
  ogg_sync_state* get() { return &state_; }

 private:
  ogg_sync_state state_{};
};

class StreamState {
 public:
  explicit StreamState(int serial) { ogg_stream_init(&state_, serial); }
  ~StreamState() { ogg_stream_clear(&state_); }
  StreamState(const StreamState&) = delete;
  StreamState& operator=(const StreamState&) = delete;
  ogg_stream_state* get() { return &state_; }

 private:
  ogg_stream_state state_{};
};

// The whole file, or why it could not be read.
struct FileBytes {
  std::vector<unsigned char> bytes;
  std::string problem;
  const char* advice = "put the clip back where it belongs";
};

FileBytes ReadWholeFile(const std::filesystem::path& file) {
  FileBytes result;
  if (file.empty()) {
    result.problem = "has no file name";
    result.advice = "give the video player the clip's file";
    return result;
  }
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) {
    result.problem = "does not exist";
    return result;
  }
  if (!std::filesystem::is_regular_file(status)) {
    result.problem = "is not a regular file";
    return result;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    result.problem = "cannot be read (" + error.message() + ")";
    return result;
  }
  if (size > kMaxClipBytes) {
    result.problem = "is too large to be a video clip (" + std::to_string(size) + " bytes)";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  result.bytes.resize(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(result.bytes.data()),
               static_cast<std::streamsize>(result.bytes.size()))) {
    result.problem = "cannot be read";
    result.bytes.clear();
  }
  return result;
}

// Copies the visible part of a decoder plane into a packed plane.
void CopyPlane(const th_img_plane& from, int x0, int y0, int x1, int y1, VideoPlane& to) {
  to.width = x1 - x0;
  to.height = y1 - y0;
  to.samples.resize(static_cast<std::size_t>(to.width) * static_cast<std::size_t>(to.height));
  for (int y = 0; y < to.height; ++y) {
    const unsigned char* row = from.data + static_cast<std::ptrdiff_t>(y0 + y) * from.stride + x0;
    std::memcpy(
        to.samples.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(to.width), row,
        static_cast<std::size_t>(to.width));
  }
}

}  // namespace

// The clip's headers, its compressed frames in order, and the decoder working through them.
struct VideoClip::Stream {
  Stream() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Stream() {
    if (decoder != nullptr) {
      th_decode_free(decoder);
    }
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // Builds the index from the file's bytes; returns what is wrong, or nothing.
  std::optional<std::string> Index(std::vector<unsigned char>& bytes);
  // Takes the packets that completed on a page and gives them frame numbers.
  void NumberPending(std::size_t firstPending, ogg_int64_t granule);
  bool Restart();

  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  bool headersDone = false;
  std::vector<Packet> packets;
  std::size_t nextPacket = 0;
  std::int64_t lastNumbered = -1;
};

std::optional<std::string> VideoClip::Stream::Index(std::vector<unsigned char>& bytes) {
  SyncState sync;
  char* buffer = ogg_sync_buffer(sync.get(), static_cast<long>(bytes.size()));
  if (buffer == nullptr) {
    return "cannot be buffered";
  }
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(sync.get(), static_cast<long>(bytes.size()));
  bytes.clear();
  bytes.shrink_to_fit();

  std::optional<StreamState> theora;
  int theoraSerial = 0;
  std::size_t pending = 0;  // first packet still without a frame number
  ogg_page page{};
  for (int result = 0; (result = ogg_sync_pageout(sync.get(), &page)) != 0;) {
    if (result < 0) {
      continue;  // skipped bytes that were no page; the next page may still be good
    }
    const int serial = ogg_page_serialno(&page);
    if (!theora) {
      if (ogg_page_bos(&page) == 0) {
        continue;
      }
      // A new logical stream: it is ours if its first packet is a Theora header.
      theora.emplace(serial);
      ogg_stream_pagein(theora->get(), &page);
      ogg_packet first{};
      if (ogg_stream_packetpeek(theora->get(), &first) != 1 ||
          th_decode_headerin(&info, &comment, &setup, &first) <= 0) {
        theora.reset();
        continue;
      }
      theoraSerial = serial;
      ogg_stream_packetout(theora->get(), &first);  // consumed by the header read above
    } else if (serial == theoraSerial) {
      ogg_stream_pagein(theora->get(), &page);
    } else {
      continue;  // another stream (sound, subtitles): not ours to play
    }
    ogg_packet packet{};
    for (int got = 0; (got = ogg_stream_packetout(theora->get(), &packet)) != 0;) {
      if (got < 0) {
        continue;  // a gap in the stream: frames are missing, the rest still plays
      }
      if (!headersDone) {
        const int header = th_decode_headerin(&info, &comment, &setup, &packet);
        if (header < 0) {
          return "has a damaged Theora header";
        }
        if (header > 0) {
          continue;
        }
        headersDone = true;  // this packet is the first frame
        decoder = th_decode_alloc(&info, setup);
        if (decoder == nullptr) {
          return "uses a Theora format this decoder does not support";
        }
      }
      packets.push_back(Packet{{packet.packet, packet.packet + packet.bytes}, -1});
    }
    if (headersDone && ogg_page_granulepos(&page) >= 0) {
      NumberPending(pending, ogg_page_granulepos(&page));
      pending = packets.size();
    }
  }
  if (!theora) {
    return "is not an Ogg Theora video";
  }
  if (!headersDone) {
    return "is cut short inside its Theora headers";
  }
  if (packets.empty()) {
    return "has no video frames";
  }
  if (info.fps_numerator == 0 || info.fps_denominator == 0) {
    return "gives no frame rate";
  }
  if (info.pic_width == 0 || info.pic_height == 0) {
    return "has an empty picture";
  }
  // Frames after the last numbered page (a file cut short) follow on one by one.
  for (std::size_t i = pending; i < packets.size(); ++i) {
    packets[i].frame = ++lastNumbered;
  }
  return std::nullopt;
}

void VideoClip::Stream::NumberPending(std::size_t firstPending, ogg_int64_t granule) {
  const std::size_t count = packets.size() - firstPending;
  if (count == 0) {
    return;
  }
  // The page's granule numbers its last packet; the ones before it count back from there.
  const std::int64_t last = th_granule_frame(decoder, granule);
  for (std::size_t i = 0; i < count; ++i) {
    std::int64_t frame = last - static_cast<std::int64_t>(count - 1 - i);
    frame = std::max(frame, lastNumbered + 1);  // never backwards, whatever the file says
    packets[firstPending + i].frame = frame;
    lastNumbered = frame;
  }
}

bool VideoClip::Stream::Restart() {
  if (decoder != nullptr) {
    th_decode_free(decoder);
  }
  decoder = th_decode_alloc(&info, setup);
  nextPacket = 0;
  return decoder != nullptr;
}

VideoClip::VideoClip(std::filesystem::path file) : file_(std::move(file)) {
  const auto fail = [this](const std::string& problem, const char* advice) {
    LogError("video clip '" + file_.string() + "' " + problem + "; " + advice +
             ". The video is skipped");
    stream_.reset();
  };
  FileBytes read = ReadWholeFile(file_);
  if (!read.problem.empty()) {
    fail(read.problem, read.advice);
    return;
  }
  stream_ = std::make_unique<Stream>();
  if (const std::optional<std::string> problem = stream_->Index(read.bytes)) {
    fail(*problem, "replace it with a working Ogg Theora (.ogv) file");
  }
}

VideoClip::~VideoClip() = default;

bool VideoClip::IsValid() const {
  return stream_ != nullptr;
}

int VideoClip::Width() const {
  return IsValid() ? static_cast<int>(stream_->info.pic_width) : 0;
}

int VideoClip::Height() const {
  return IsValid() ? static_cast<int>(stream_->info.pic_height) : 0;
}

double VideoClip::DisplayAspect() const {
  if (!IsValid()) {
    return 1.0;
  }
  const th_info& info = stream_->info;
  double aspect = static_cast<double>(info.pic_width) / static_cast<double>(info.pic_height);
  if (info.aspect_numerator != 0 && info.aspect_denominator != 0) {
    aspect *= static_cast<double>(info.aspect_numerator) / info.aspect_denominator;
  }
  return aspect;
}

double VideoClip::FrameRate() const {
  if (!IsValid()) {
    return 0.0;
  }
  return static_cast<double>(stream_->info.fps_numerator) / stream_->info.fps_denominator;
}

std::int64_t VideoClip::FrameCount() const {
  return IsValid() ? stream_->packets.back().frame + 1 : 0;
}

double VideoClip::Duration() const {
  return IsValid() ? static_cast<double>(FrameCount()) / FrameRate() : 0.0;
}

bool VideoClip::AdvanceTo(std::int64_t frameIndex) {
  if (!IsValid()) {
    return false;
  }
  Stream& stream = *stream_;
  frameIndex = std::clamp<std::int64_t>(frameIndex, 0, FrameCount() - 1);
  if (frameIndex < frame_.index) {
    if (!stream.Restart()) {
      return false;
    }
    frame_.index = -1;
  }
  bool newPicture = false;
  std::int64_t reached = frame_.index;
  while (stream.nextPacket < stream.packets.size() &&
         (stream.packets[stream.nextPacket].frame <= frameIndex || reached < 0)) {
    Packet& compressed = stream.packets[stream.nextPacket];
    ogg_packet packet{};
    packet.packet = compressed.data.data();
    packet.bytes = static_cast<long>(compressed.data.size());
    packet.e_o_s = stream.nextPacket + 1 == stream.packets.size() ? 1 : 0;
    packet.granulepos = -1;  // frame numbers are ours; the decoder only needs the order
    packet.packetno = static_cast<ogg_int64_t>(stream.nextPacket) + 3;
    // A damaged packet keeps the previous picture; a zero-byte one repeats it on purpose.
    if (th_decode_packetin(stream.decoder, &packet, nullptr) == 0) {
      newPicture = true;
    }
    reached = compressed.frame;
    ++stream.nextPacket;
  }
  if (newPicture) {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(stream.decoder, planes) == 0) {
      const th_info& info = stream.info;
      const int x0 = static_cast<int>(info.pic_x);
      const int y0 = static_cast<int>(info.pic_y);
      const int x1 = x0 + static_cast<int>(info.pic_width);
      const int y1 = y0 + static_cast<int>(info.pic_height);
      CopyPlane(planes[0], x0, y0, x1, y1, frame_.luma);
      const int xShift = planes[1].width < planes[0].width ? 1 : 0;
      const int yShift = planes[1].height < planes[0].height ? 1 : 0;
      const int cx0 = x0 >> xShift;
      const int cy0 = y0 >> yShift;
      const int cx1 = (x1 + xShift) >> xShift;
      const int cy1 = (y1 + yShift) >> yShift;
      CopyPlane(planes[1], cx0, cy0, cx1, cy1, frame_.blueDifference);
      CopyPlane(planes[2], cx0, cy0, cx1, cy1, frame_.redDifference);
    }
  }
  frame_.index = reached;
  return true;
}

}  // namespace skyhop
