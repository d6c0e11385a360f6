#!/usr/bin/env bash
# Makes the picture corpus of the pictures tests and the fuzz seeds. Run it in
# this folder; it needs imagemagick, giflib-tools (gifbuild) and
# libjpeg-turbo-progs (cjpeg, djpeg). The files it makes are committed, so
# the tests need none of these tools.
#
# GIFs                      what they exercise
#   plain.gif               64 colours, 37 × 29, rows top to bottom
#   interlaced.gif          the same picture, interlaced (four passes)
#   large.gif               256 colours, 160 × 120: the dictionary fills and clears
#   wide.gif                2100 × 3: wider than the old 2048-pixel row store
#   twocolours.gif          2 colours: the smallest code size (2)
#   bench.gif               640 × 480, 256 colours: the decoding benchmark's file
#   animated.gif            three frames with delays 10 and 300 hundredths and
#                           none; a loop application extension before the first
#                           image; a comment; a local colour table on frame 2
# Each good GIF has golden decodes NAME-N.ppm (frame N, from ImageMagick).
#
# Hostile GIFs (tests/data/pictures/bad), each must fail with its number:
#   noglobal.gif (3), codesize1.gif (7), codesize10.gif (7), truncated.gif (6),
#   notgif.gif (2), endafterclear.gif (8), nodata.gif (5), pastdictionary.gif (8)
#
# JPEGs: baseline.jpg, progressive.jpg, grey.jpg, cmyk.jpg, truncated.jpg,
# cover.jpg (a 4000 × 3000 cover is made by the benchmark itself). Golden
# decodes NAME[-sN][-fast].ppm from djpeg; cmyk.png from ImageMagick.
set -euo pipefail
IM=/usr/bin/convert
mkdir -p bad

$IM -size 37x29 -seed 7 plasma:fractal -colors 64 +dither plain.gif
$IM plain.gif -interlace GIF interlaced.gif
$IM -size 160x120 -seed 11 plasma:fractal -colors 256 +dither large.gif
$IM -size 2100x3 gradient:navy-gold -colors 32 +dither wide.gif
$IM -size 23x17 pattern:checkerboard -monochrome twocolours.gif
$IM -size 640x480 -seed 13 plasma:fractal -colors 256 +dither bench.gif # for bench/pictures_bench

gifbuild > animated.gif <<'SPEC'
screen width 12
screen height 8
screen colors 4
screen background 0
pixel aspect byte 0
screen map
	rgb 255 0 0 is r
	rgb 0 255 0 is g
	rgb 0 0 255 is b
	rgb 255 255 255 is w
end
netscape loop 0
graphics control
	disposal mode 0
	user input flag off
	delay 10
	transparent index -1
end
image
image left 0
image top 0
image bits 12 by 8
rrrrrrwwwwww
rrrrrrwwwwww
rrrrrrwwwwww
rrrrrrwwwwww
gggggggggggg
gggggggggggg
bbbbbbbbbbbb
bbbbbbbbbbbb
graphics control
	disposal mode 0
	user input flag off
	delay 300
	transparent index -1
end
image
image left 0
image top 0
image map
	rgb 10 20 30 is a
	rgb 200 100 50 is c
end
image bits 12 by 8
aaaaaacccccc
aaaaaacccccc
aaaaaacccccc
aaaaaacccccc
cccccccccccc
cccccccccccc
aaaaaaaaaaaa
aaaaaaaaaaaa
comment
Movarix test animation
end
image
image left 0
image top 0
image bits 12 by 8
wwwwwwwwwwww
wbbbbbbbbbbw
wbrrrrrrrrbw
wbrggggggrbw
wbrggggggrbw
wbrrrrrrrrbw
wbbbbbbbbbbw
wwwwwwwwwwww
SPEC

for gif in plain interlaced large wide twocolours; do
    $IM "$gif.gif" -depth 8 "$gif-1.ppm"
done
for frame in 0 1 2; do
    $IM "animated.gif[$frame]" -depth 8 "animated-$((frame + 1)).ppm"
done

# Hostile files. The offset of the LZW minimum code size in plain.gif: header
# 13 + global table 3 × 64 + graphic control 8 + image descriptor 10.
codesize=$((13 + 3 * 64 + 8 + 10))
python3 - "$codesize" <<'PY'
import sys
offset = int(sys.argv[1])
data = bytearray(open("plain.gif", "rb").read())
assert data[offset] == 6, data[offset]  # 64 colours: code size 6
for size, name in ((1, "codesize1"), (10, "codesize10")):
    bad = bytearray(data)
    bad[offset] = size
    open(f"bad/{name}.gif", "wb").write(bad)
open("bad/truncated.gif", "wb").write(data[: offset + 40])
open("bad/notgif.gif", "wb").write(b"GIX" + data[3:])
# No global colour table: the packed byte's bit 7 cleared, the table left out.
noglobal = data[:10] + bytes([data[10] & 0x7F]) + data[11:13] + data[13 + 3 * 64 :]
open("bad/noglobal.gif", "wb").write(noglobal)

def image(lzw_bytes, size=2):
    # GIF89a, 4 × 1, global table of 4 colours, one image with the given data.
    out = bytearray(b"GIF89a") + bytes([4, 0, 1, 0, 0x81, 0, 0])
    out += bytes([0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0])
    out += bytes([0x2C, 0, 0, 0, 0, 4, 0, 1, 0, 0, size])
    out += bytes([len(lzw_bytes)]) + lzw_bytes + b"\x00;"
    return out

# Code size 2: clear = 4, end = 5, codes 3 bits wide. Clear then end: error 8.
# Bits LSB first: 100 (4), 101 (5) -> 0b101100 = 0x2C.
open("bad/endafterclear.gif", "wb").write(image(bytes([0x2C])))
# Clear, 1, then 7 (past the next free code 6 + 1): 100, 001, 111 -> 0b111001100 = 0xCC 0x01.
open("bad/pastdictionary.gif", "wb").write(image(bytes([0xCC, 0x01])))
# Clear, 1, then the data ends at a size-0 block: error 5.
nodata = bytearray(image(bytes([0x0C])))  # 100, 001 in one byte; no end code follows
open("bad/nodata.gif", "wb").write(nodata)
PY

# JPEGs.
$IM -size 64x48 -seed 3 plasma:fractal -depth 8 source.ppm
cjpeg -quality 85 -outfile baseline.jpg source.ppm
cjpeg -quality 85 -progressive -outfile progressive.jpg source.ppm
cjpeg -quality 85 -grayscale -outfile grey.jpg source.ppm
$IM source.ppm -colorspace CMYK -quality 90 cmyk.jpg
head -c 900 baseline.jpg > truncated.jpg
$IM -size 400x300 -seed 5 plasma:fractal -quality 88 cover.jpg
rm source.ppm
for jpg in baseline progressive; do
    djpeg -dct int -outfile "$jpg.ppm" "$jpg.jpg"
done
# djpeg warns about the missing end (exit code 2) and fills the rest grey.
djpeg -dct int -outfile truncated.ppm truncated.jpg || [ $? -eq 2 ]
djpeg -dct int -grayscale -pnm -outfile grey.pgm grey.jpg
for scale in 2 4 8; do
    djpeg -dct int -scale "1/$scale" -outfile "cover-s$scale.ppm" cover.jpg
    djpeg -dct fast -nosmooth -scale "1/$scale" -outfile "cover-s$scale-fast.ppm" cover.jpg
done
djpeg -dct int -outfile cover.ppm cover.jpg
$IM cmyk.jpg -colorspace sRGB cmyk.png
printf 'not a picture at all\n' > bad/text.jpg
