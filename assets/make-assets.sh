#!/usr/bin/env bash
# Remakes the program's pictures, each at its stated size and at twice that size (@2x) for
# high-density screens. Needs ImageMagick, librsvg2-bin (rsvg-convert) and the fonts
# fonts-oflb-euterpe (SIL Open Font Licence) and fonts-urw-base35 (AGPL with font exception).
set -euo pipefail
cd "$(dirname "$0")"
euterpe=/usr/share/fonts/truetype/euterpe/Euterpe.ttf
urw=/usr/share/fonts/opentype/urw-base35

# name S: the picture's file for scale S (1 or 2)
name() { if [ "$2" -eq 1 ]; then echo "$1.png"; else echo "$1@${2}x.png"; fi; }

# Treble clef, the U+1D11E glyph of Euterpe, at the left of a white 162 x 140 greyscale picture.
clef() {
    local s=$1
    convert -size $((162 * s))x$((140 * s)) xc:white -font "$euterpe" -pointsize $((96 * s)) \
        -fill black -gravity west -annotate +$((6 * s))+$((4 * s)) $'\U0001D11E' \
        -colorspace Gray -depth 8 -strip "$(name clef "$s")"
}

# Portrait for the picture window: 393 x 385 greyscale, a pianist at an upright piano, drawn
# in portrait.svg and rendered at each size, so both are sharp.
portrait() {
    local s=$1
    rsvg-convert -w $((393 * s)) -h $((385 * s)) portrait.svg |
        convert - -background white -flatten -colorspace Gray -depth 8 -strip \
            "$(name portrait "$s")"
}

# The maker's logo for the farewell window: 371 x 381, a quill in a ring above the name.
logo() {
    local s=$1
    convert -size $((371 * s))x$((381 * s)) xc:'#f3ead6' \
        -draw "scale $s,$s
               fill none stroke '#7a2e1a' stroke-width 10 circle 185,160 185,40
               stroke none fill '#1f4e79'
               path 'M 240,70 C 200,90 150,150 130,250 L 142,252 C 165,170 210,110 240,70 Z'
               fill '#2f6da3'
               path 'M 240,70 C 180,95 150,150 136,240 C 175,180 215,120 240,70 Z'
               fill '#7a2e1a' polygon 128,250 142,252 126,275" \
        -font "$urw/C059-Bold.otf" -pointsize $((54 * s)) -fill '#7a2e1a' -gravity south \
        -annotate +0+$((38 * s)) 'Quillmere' -depth 8 -strip "$(name logo "$s")"
}

# The About window's banner: 800 x 303, the product's name in large dark lettering on a warm
# ground, a bust on a plinth at the left end and a band of diamonds along the bottom.
banner() {
    local s=$1 diamonds=
    for x in $(seq 0 34 800); do
        diamonds+="polygon $x,17 $((x + 17)),4 $((x + 34)),17 $((x + 17)),30 "
    done
    convert -size $((800 * s))x$((303 * s)) gradient:'#f6dcae'-'#e3a866' \
        -draw "scale $s,$s
               fill '#8d857a' rectangle 40,215 170,262
               fill '#a39b90' rectangle 50,200 160,216
               fill '#b8b0a4' path 'M 45,200 C 50,150 80,140 105,138 C 130,140 160,150 165,200 Z'
               fill '#c9c1b5' rectangle 93,110 117,142
               fill '#d6cec2' ellipse 105,85 34,44 0,360
               fill '#a39b90' ellipse 98,60 36,22 180,360" \
        -font "$urw/P052-Bold.otf" -pointsize $((120 * s)) -fill '#3b2412' -gravity west \
        -annotate +$((210 * s))-$((20 * s)) 'Tonalith' \
        \( -size $((800 * s))x$((34 * s)) xc:'#7a2e1a' -fill '#f2c27a' \
           -draw "scale $s,$s $diamonds" \) \
        -gravity south -composite -depth 8 -strip "$(name banner "$s")"
}

for s in 1 2; do
    clef $s
    portrait $s
    logo $s
    banner $s
done

# The window icon, drawn as SVG: the hicolor sizes for the desktop, and 32 and 64 pixels
# for the windows themselves.
for size in 32 48 64 128 256; do
    rsvg-convert -w $size -h $size icons/tonalith.svg -o icons/tonalith-$size.png
done
