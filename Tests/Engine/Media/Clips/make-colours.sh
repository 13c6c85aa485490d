#!/bin/sh
# Makes colours.mp4, the clip of the video player's tests and benchmark; run once by hand, the
# result is committed. 64 x 48 H.264 at 10 frames per second for 2 seconds: the top half is red,
# green, blue, then yellow for half a second each, the bottom half stays black. AAC sound at
# 44100 Hz: track 0 is a 440 Hz tone, track 1 an 880 Hz tone.
set -e
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=0xFF0000:s=64x24:r=10:d=0.5" \
    -f lavfi -i "color=c=0x00FF00:s=64x24:r=10:d=0.5" \
    -f lavfi -i "color=c=0x0000FF:s=64x24:r=10:d=0.5" \
    -f lavfi -i "color=c=0xFFFF00:s=64x24:r=10:d=0.5" \
    -f lavfi -i "color=c=0x000000:s=64x24:r=10:d=2" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" \
    -f lavfi -i "sine=frequency=880:sample_rate=44100:duration=2" \
    -filter_complex "[0][1][2][3]concat=n=4:v=1:a=0[top];[top][4]vstack,format=yuv420p[v]" \
    -map "[v]" -map 5:a -map 6:a \
    -c:v libx264 -profile:v baseline -crf 12 -g 10 -bf 0 \
    -c:a aac -b:a 48k \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
    -movflags +faststart colours.mp4
