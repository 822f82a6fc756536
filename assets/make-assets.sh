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
