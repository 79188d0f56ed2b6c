#!/usr/bin/env bash
# Encodes the Ogg files the repository carries: the intro clip the game opens with
# (assets/intro.ogv) and the small files the video tests read (tests/data/).
# ffmpeg is only needed here, to make the files; the game decodes them with libtheora.
# Usage: tools/make-intro-clip.sh        (run from anywhere; overwrites all three files)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
font=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf

if ! command -v ffmpeg >/dev/null 2>&1; then
  echo "make-intro-clip: ffmpeg is not installed; install the Debian package ffmpeg" >&2
  exit 1
fi

# Same bytes on every run: no encoder tags, no metadata, fixed stream serials.
quiet=(-hide_banner -loglevel error -y)
out=(-map_metadata -1 -fflags +bitexact -flags:v +bitexact -an -c:v libtheora -pix_fmt yuv420p)

# Intro: portrait 540x960, 2.5 s at 30 fps, a bright sky gradient; the name rises into view,
# then everything brightens to white. The closing fade also matters to the encoder: it keeps
# repeated still frames at the end of a clip only up to its last key frame, and the fade
# leaves no still frames there, so the clip keeps its full length.
width=540
height=960
seconds=2.5
sky="gradients=s=${width}x${height}:r=30:d=${seconds}:c0=0x3FA9F5:c1=0xBFE8FF"
sky+=":x0=0:y0=0:x1=0:y1=${height}:speed=0.00001:seed=1"
closing="fade=t=out:st=2.1:d=0.4:color=white"
appear='clip((t-0.3)/0.8\,0\,1)'  # commas escaped for the filter graph
filters="$(ffmpeg -hide_banner -filters 2>/dev/null || true)"
if [[ "$filters" == *" drawtext "* ]] && [ -f "$font" ]; then
  title="drawtext=fontfile=${font}:text=Skyhop:fontsize=128:fontcolor=white"
  title+=":shadowcolor=0x1D6FA5@0.45:shadowx=0:shadowy=6"
  title+=":x=(w-text_w)/2:y=(h-text_h)/2-60+50*(1-${appear}):alpha=${appear}"
  ffmpeg "${quiet[@]}" -f lavfi -i "$sky" -vf "${title},${closing}" "${out[@]}" -q:v 6 \
    "$root/assets/intro.ogv"
else
  # No drawtext here: a white bar slides in where the name would be.
  bar="color=c=white:s=320x48:r=30:d=${seconds}"
  ffmpeg "${quiet[@]}" -f lavfi -i "$sky" -f lavfi -i "$bar" \
    -filter_complex "[0:v][1:v]overlay=x=(W-w)/2:y=(H-h)/2+60*(1-${appear}):eval=frame,${closing}" \
    "${out[@]}" -q:v 6 "$root/assets/intro.ogv"
fi

# Test clip: 64x48, ten frames at 10 fps, flat grey whose brightness steps up each frame
# (luma 40 + 18 * frame), so a test can tell the frames apart and check their order.
mkdir -p "$root/tests/data"
ffmpeg "${quiet[@]}" -f lavfi -i "color=c=black:s=64x48:r=10:d=1,format=yuv420p" \
  -vf "geq=lum='40+18*N':cb=128:cr=128" "${out[@]}" -q:v 8 "$root/tests/data/test-clip.ogv"

# An Ogg file with sound only, which the video decoder must refuse.
ffmpeg "${quiet[@]}" -f lavfi -i "sine=frequency=440:duration=0.05:sample_rate=8000" \
  -map_metadata -1 -fflags +bitexact -flags:a +bitexact -c:a flac -f ogg \
  "$root/tests/data/not-a-video.ogg"

ls -l "$root/assets/intro.ogv" "$root/tests/data/test-clip.ogv" "$root/tests/data/not-a-video.ogg"
