#!/usr/bin/env bash
# Remakes the program's pictures. Needs ImageMagick and the Euterpe font (Debian:
# imagemagick fonts-oflb-euterpe; Euterpe is under the SIL Open Font Licence).
set -euo pipefail
cd "$(dirname "$0")"
euterpe=/usr/share/fonts/truetype/euterpe/Euterpe.ttf

# Treble clef at the left of a white 162 x 140 greyscale picture: the staff's background.
convert -size 162x140 xc:white -font "$euterpe" -pointsize 96 -fill black \
    -gravity west -annotate +6+4 $'\U0001D11E' -colorspace Gray -strip clef.png

# Window icon, 32 x 32: three white keys and a black key, a blue dot on each white key's chord note.
convert -size 32x32 xc:none -fill white -stroke black -strokewidth 1 \
    -draw "rectangle 1,3 10,28" -draw "rectangle 11,3 20,28" -draw "rectangle 21,3 30,28" \
    -fill black -draw "rectangle 8,3 13,17" -draw "rectangle 18,3 23,17" \
    -fill '#0000ff' -stroke none -draw "ellipse 5,23 3,3 0,360" -draw "ellipse 26,23 3,3 0,360" \
    -draw "ellipse 15,11 2,3 0,360" -colors 256 -strip icon.png

urw=/usr/share/fonts/opentype/urw-base35

# Portrait for the picture window: 393 x 385 greyscale, a head and shoulders in soft light
# against a dark, grainy backdrop, drawn from shapes and blurred like a photograph.
convert -size 393x385 radial-gradient:'#8a8a8a'-'#1c1c1c' \
    -fill '#2e2e2e' -draw "ellipse 196,400 150,120 180,360" \
    -fill '#3a3a3a' -draw "rectangle 172,230 220,300" \
    -fill '#b4b4b4' -draw "ellipse 196,170 62,80 0,360" \
    -fill '#303030' -draw "ellipse 196,118 66,46 180,360" \
    -fill '#9a9a9a' -draw "ellipse 174,170 9,5 0,360" -draw "ellipse 218,170 9,5 0,360" \
    -fill '#5a5a5a' -draw "ellipse 174,170 4,4 0,360" -draw "ellipse 218,170 4,4 0,360" \
    -fill '#8c8c8c' -draw "ellipse 196,205 5,12 0,360" \
    -fill '#707070' -draw "ellipse 196,226 18,4 0,360" \
    -blur 0x3 -attenuate 0.4 +noise Gaussian -colorspace Gray -depth 8 -strip portrait.png

# The maker's logo for the farewell window: 371 x 381, a quill in a ring above the name.
convert -size 371x381 xc:'#f3ead6' \
    -fill none -stroke '#7a2e1a' -strokewidth 10 -draw "circle 185,160 185,40" \
    -stroke none -fill '#1f4e79' \
    -draw "path 'M 240,70 C 200,90 150,150 130,250 L 142,252 C 165,170 210,110 240,70 Z'" \
    -fill '#2f6da3' -draw "path 'M 240,70 C 180,95 150,150 136,240 C 175,180 215,120 240,70 Z'" \
    -fill '#7a2e1a' -draw "polygon 128,250 142,252 126,275" \
    -font "$urw/C059-Bold.otf" -pointsize 54 -fill '#7a2e1a' -gravity south \
    -annotate +0+38 'Quillmere' -depth 8 -strip logo.png

# The About window's banner: 800 x 303, the product's name in large dark lettering on a warm
# ground, a bust on a plinth at the left end and a band of diamonds along the bottom.
convert -size 800x303 gradient:'#f6dcae'-'#e3a866' \
    -fill '#8d857a' -draw "rectangle 40,215 170,262" -fill '#a39b90' -draw "rectangle 50,200 160,216" \
    -fill '#b8b0a4' -draw "path 'M 45,200 C 50,150 80,140 105,138 C 130,140 160,150 165,200 Z'" \
    -fill '#c9c1b5' -draw "rectangle 93,110 117,142" \
    -fill '#d6cec2' -draw "ellipse 105,85 34,44 0,360" \
    -fill '#a39b90' -draw "ellipse 98,60 36,22 180,360" \
    -font "$urw/P052-Bold.otf" -pointsize 120 -fill '#3b2412' -gravity west \
    -annotate +210-20 'Tonalith' \
    \( -size 800x34 xc:'#7a2e1a' -fill '#f2c27a' \
       -draw "$(for x in $(seq 0 34 800); do printf 'polygon %d,17 %d,4 %d,17 %d,30 ' $x $((x+17)) $((x+34)) $((x+17)); done)" \) \
    -gravity south -composite -depth 8 -strip banner.png
