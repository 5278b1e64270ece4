#!/usr/bin/env bash
# Whether two builds save the same files: every design of the corpus
# (tests/data/svg), two designs of many paths and eight as editors write
# them (groups with transforms and styles, a page in millimetres,
# gradients, clip paths and uses, texts in several fonts and lines,
# pictures turned, clipped and fitted) made here and any designs given are
# opened and saved by bench/svg_saved_files of each build, and the saved files are compared
# byte for byte. Exits with 1 when a file differs (the differences are
# listed); with KEEP_SAVED set the saved files stay in their folder.
#
#   bench/svg_saved_files.sh BUILD_BEFORE BUILD_AFTER [design.svg ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -ge 2 ]] || { echo "usage: $0 BUILD_BEFORE BUILD_AFTER [design.svg ...]" >&2; exit 2; }
before=$1
after=$2
shift 2
out=$(mktemp -d)
trap '[[ -n "${KEEP_SAVED:-}" ]] || rm -rf "$out"' EXIT

# Paths with lines, a curve and an arc, scattered and coloured by a fixed
# sequence; the second design's paths lie on its edges.
for n in 2000 5000; do
  awk -v n="$n" 'BEGIN {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">"
    s = n
    for (i = 0; i < n; i++) {
      s = (s * 1103515245 + 12345) % 2147483648; x = (s % 96000) / 100
      s = (s * 1103515245 + 12345) % 2147483648; y = (s % 96000) / 100
      if (n == 5000 && i % 50 == 0) x = 0
      printf "<path id=\"p%d\" fill=\"#%06x\" d=\"M%.2f %.2f l20 0 l0 20 c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z\"/>\n", i, s % 16777216, x, y
    }
    print "</svg>"
  }' >"$out/paths-$n.svg"
done

# Designs as editors write them: layers and groups moved, turned and scaled
# by their transforms, paint in style texts and in classes, texts with their
# fonts, sizes and transforms, and pictures (a picture with a transparent
# margin, which is traced and cropped, and an opaque one) placed in boxes.
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">"
  print "<style>.ink{fill:#202830;stroke:none}.line{fill:none;stroke:#a03020;stroke-width:0.4}</style>"
  s = 11
  for (l = 0; l < 4; l++) {
    printf "<g id=\"layer%d\" transform=\"translate(%d,%d)\">\n", l, l * 3, l * 5
    for (g = 0; g < 10; g++) {
      if (g % 3 == 0) t = sprintf("rotate(%d 100 140)", g * 7)
      else if (g % 3 == 1) t = sprintf("scale(%.2f)", 0.8 + g * 0.03)
      else t = sprintf("matrix(1,0,0.1,1,%d,%d)", g, -g)
      printf "<g id=\"g%d_%d\" transform=\"%s\">\n", l, g, t
      for (i = 0; i < 10; i++) {
        s = (s * 1103515245 + 12345) % 2147483648; x = (s % 18000) / 100
        s = (s * 1103515245 + 12345) % 2147483648; y = (s % 26000) / 100
        if (i % 4 == 0) printf "<path class=\"ink\" d=\"M%.2f %.2f h8 v6 h-8 z\"/>\n", x, y
        else if (i % 4 == 1) printf "<path class=\"line\" d=\"M%.2f %.2f c3 -4 6 4 9 0\"/>\n", x, y
        else if (i % 4 == 2) printf "<circle style=\"fill:#%06x;fill-opacity:0.8;stroke:#000000;stroke-width:0.25\" cx=\"%.2f\" cy=\"%.2f\" r=\"3\"/>\n", s % 16777216, x, y
        else printf "<rect style=\"fill:none;stroke:#%06x;stroke-width:0.5;stroke-dasharray:1,1\" x=\"%.2f\" y=\"%.2f\" width=\"6\" height=\"4\" rx=\"1\"/>\n", s % 16777216, x, y
      }
      print "</g>"
    }
    print "</g>"
  }
  print "</svg>"
}' >"$out/editor-groups.svg"
# The same on a page sized in pixels (with the background and the style
# sheet as drawing programs export them): layers of groups nested three deep,
# moved, turned and scaled, paths with paint in their style texts, their
# attributes, their classes or several of these, dashes, line ends,
# opacities and paths without a fill.
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"800\" style=\"enable-background:new 0 0 800 800;\">"
  print "<style type=\"text/css\">.ink{fill:#202830;stroke:none}.thin{stroke-width:0.3;stroke-opacity:0.8}</style>"
  s = 23
  for (l = 0; l < 3; l++) {
    printf "<g id=\"layer%d\" transform=\"translate(%d,%d)\">\n", l, l * 7, l * 4
    for (g = 0; g < 6; g++) {
      t = g % 3 == 0 ? sprintf("rotate(%d 400 400)", g * 11) : g % 3 == 1 ? sprintf("scale(%.2f)", 0.7 + g * 0.05) : ""
      printf "<g id=\"g%d_%d\"%s>\n", l, g, t == "" ? "" : " transform=\"" t "\""
      for (i = 0; i < 12; i++) {
        s = (s * 1103515245 + 12345) % 2147483648; x = (s % 70000) / 100
        s = (s * 1103515245 + 12345) % 2147483648; y = (s % 70000) / 100
        if (i == 6) printf "<g id=\"g%d_%d_in\" transform=\"translate(5,-3)\">\n", l, g
        if (i % 4 == 0) p = sprintf("style=\"fill:#%06x;fill-opacity:0.7;stroke:#1a1a1a;stroke-width:0.5;stroke-linecap:round\"", s % 16777216)
        else if (i % 4 == 1) p = sprintf("fill=\"#%06x\" style=\"stroke:#%06x;stroke-dasharray:2,1\"", s % 16777216, (s * 7) % 16777216)
        else if (i % 4 == 2) p = sprintf("style=\"fill:none;stroke:#%06x;stroke-opacity:50%%\"", s % 16777216)
        else if (i % 8 == 3) p = sprintf("fill=\"#%06x\" stroke=\"#000000\" stroke-width=\"%d\" stroke-linejoin=\"bevel\"", s % 16777216, i % 3)
        else p = i % 16 == 7 ? "class=\"ink\"" : "class=\"thin ink\" style=\"stroke:#405060\""
        printf "<path id=\"p%d_%d_%d\" %s d=\"M%.2f %.2f l20 0 l0 20 c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z\"/>\n", l, g, i, p, x, y
      }
      print "</g>\n</g>"
    }
    print "</g>"
  }
  print "</svg>"
}' >"$out/editor-layers.svg"
# A cutting mat's page in millimetres, drawn in them: layers of groups
# moved, turned and scaled, paths, circles and rectangles with their paint
# in style texts and attributes.
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"305mm\" height=\"305mm\" viewBox=\"0 0 305 305\">"
  s = 37
  for (l = 0; l < 3; l++) {
    printf "<g id=\"mat%d\" transform=\"translate(%d,%d)\">\n", l, l * 4, l * 2
    for (g = 0; g < 8; g++) {
      t = g % 3 == 0 ? sprintf("rotate(%d 150 150)", g * 9) : g % 3 == 1 ? sprintf("scale(%.2f)", 0.75 + g * 0.04) : ""
      printf "<g id=\"m%d_%d\"%s>\n", l, g, t == "" ? "" : " transform=\"" t "\""
      for (i = 0; i < 10; i++) {
        s = (s * 1103515245 + 12345) % 2147483648; x = (s % 26000) / 100
        s = (s * 1103515245 + 12345) % 2147483648; y = (s % 26000) / 100
        if (i % 3 == 0) printf "<path style=\"fill:#%06x;stroke:#000000;stroke-width:0.2\" d=\"M%.2f %.2f h12 v8 h-12 z\"/>\n", s % 16777216, x, y
        else if (i % 3 == 1) printf "<circle fill=\"none\" stroke=\"#%06x\" stroke-width=\"0.3\" cx=\"%.2f\" cy=\"%.2f\" r=\"4\"/>\n", s % 16777216, x, y
        else printf "<rect style=\"fill:#%06x;fill-opacity:0.6\" x=\"%.2f\" y=\"%.2f\" width=\"9\" height=\"5\"/>\n", s % 16777216, x, y
      }
      print "</g>"
    }
    print "</g>"
  }
  print "</svg>"
}' >"$out/editor-millimetres.svg"
# Paint servers, clip paths, filters and uses: gradients (one taking its
# stops from another) and a pattern painting paths' fills and strokes and
# groups' fills, shapes clipped by clip paths, paths blurred by a filter,
# uses of a defined shape moved, turned and scaled.
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"800\" height=\"600\">"
  print "<defs><linearGradient id=\"sky\"><stop offset=\"0\" stop-color=\"#2080ff\"/><stop offset=\"1\" stop-color=\"#ffe040\"/></linearGradient>"
  print "<linearGradient id=\"wide\" xlink:href=\"#sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"800\" y2=\"0\"/>"
  print "<radialGradient id=\"sun\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"#ffd000\"/><stop offset=\"1\" stop-color=\"#ff4000\" stop-opacity=\"0.6\"/></radialGradient>"
  print "<pattern id=\"dots\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><circle cx=\"4\" cy=\"4\" r=\"2\" fill=\"#40a040\"/></pattern>"
  print "<clipPath id=\"band\"><rect x=\"0\" y=\"100\" width=\"800\" height=\"120\"/></clipPath>"
  print "<clipPath id=\"disc\"><circle cx=\"400\" cy=\"400\" r=\"150\"/></clipPath>"
  print "<filter id=\"soft\"><feGaussianBlur stdDeviation=\"1.5\"/></filter>"
  print "<path id=\"star\" d=\"M10 0 L13 7 L20 7 L14 11 L16 18 L10 14 L4 18 L6 11 L0 7 L7 7 Z\"/></defs>"
  split("url(#sky) url(#wide) url(#sun) url(#dots) #c03060", paints, " ")
  s = 41
  for (l = 0; l < 3; l++) {
    printf "<g id=\"layer%d\" transform=\"translate(%d,%d)\">\n", l, l * 6, l * 3
    for (i = 0; i < 30; i++) {
      s = (s * 1103515245 + 12345) % 2147483648; x = (s % 70000) / 100
      s = (s * 1103515245 + 12345) % 2147483648; y = (s % 50000) / 100
      p = paints[1 + i % 5]
      if (i % 6 == 0) printf "<use xlink:href=\"#star\" transform=\"translate(%.2f %.2f) rotate(%d) scale(%.1f)\" fill=\"%s\"/>\n", x, y, i * 7, 1 + (i % 3) * 0.5, p
      else if (i % 6 == 1) printf "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"30\" style=\"fill:%s;stroke:#202020\" clip-path=\"url(#band)\"/>\n", x, y, p
      else if (i % 6 == 2) printf "<rect x=\"%.2f\" y=\"%.2f\" width=\"50\" height=\"40\" fill=\"#%06x\" clip-path=\"url(#disc)\"/>\n", x, y, s % 16777216
      else if (i % 6 == 3) printf "<path fill=\"none\" stroke=\"%s\" stroke-width=\"3\" d=\"M%.2f %.2f c10 -15 30 15 40 0\"/>\n", p, x, y
      else printf "<path fill=\"%s\"%s d=\"M%.2f %.2f l30 0 l0 25 c-5 5 -25 5 -30 0 z\"/>\n", p, i % 12 == 4 ? " filter=\"url(#soft)\"" : "", x, y
    }
    print "</g>"
  }
  print "<g id=\"tinted\" fill=\"url(#sun)\"><path d=\"M20 520 h40 v30 h-40 z\"/><g fill=\"#2060a0\"><path d=\"M80 520 h40 v30 h-40 z\"/><path fill=\"url(#dots)\" d=\"M140 520 h40 v30 h-40 z\"/></g></g>"
  print "</svg>"
}' >"$out/editor-definitions.svg"
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\">"
  for (i = 0; i < 40; i++) {
    printf "<text x=\"%d\" y=\"%d\" style=\"font-family:DejaVu Sans;font-size:%dpx;fill:#%06x\" transform=\"rotate(%d %d %d)\">Line %d <tspan font-weight=\"bold\">of text</tspan></text>\n", 20 + (i % 5) * 150, 30 + int(i / 5) * 70, 12 + i % 9, i * 40503 % 16777216, (i % 7) * 5, 20 + (i % 5) * 150, 30 + int(i / 5) * 70, i
  }
  print "</svg>"
}' >"$out/editor-texts.svg"
# Texts among paths in layers moved, turned, scaled and skewed: several
# fonts, sizes in pixels and points, faces, their own transforms, lines of
# tspans and runs of other sizes and colours.
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"700\">"
  split("DejaVu Sans|DejaVu Serif|Nimbus Sans|Nimbus Mono PS|Roboto|C059", fonts, "|")
  split("rotate(11 450 350)|scale(1.2,0.9)|matrix(1,0,0.25,1,-30,5)|translate(12.5,-7.25)", turns, "|")
  s = 67
  for (l = 0; l < 4; l++) {
    printf "<g id=\"layer%d\" transform=\"%s\">\n", l, turns[1 + l]
    for (i = 0; i < 12; i++) {
      s = (s * 1103515245 + 12345) % 2147483648; x = (s % 70000) / 100
      s = (s * 1103515245 + 12345) % 2147483648; y = 20 + (s % 60000) / 100
      f = fonts[1 + (l * 12 + i) % 6]
      size = i % 3 == 0 ? sprintf("%dpt", 8 + i) : sprintf("%.1fpx", 9 + i * 1.5)
      if (i % 4 == 0) printf "<path fill=\"#%06x\" d=\"M%.2f %.2f l30 0 l0 25 c-5 5 -25 5 -30 0 z\"/>\n", s % 16777216, x, y
      if (i % 4 == 1) printf "<text x=\"%.2f\" y=\"%.2f\" font-family=\"%s\" font-size=\"%s\" fill=\"#%06x\">Line %d<tspan x=\"%.2f\" dy=\"1.3em\">second line</tspan><tspan x=\"%.2f\" dy=\"1.3em\" font-weight=\"bold\">third line</tspan></text>\n", x, y, f, size, s % 16777216, i, x, x
      else if (i % 4 == 2) printf "<g transform=\"rotate(%d %.2f %.2f)\"><text x=\"%.2f\" y=\"%.2f\" style=\"font-family:%s;font-size:%s;font-style:italic;fill:#%06x\">Turned %d</text></g>\n", i * 13 - 60, x, y, x, y, f, size, s % 16777216, i
      else printf "<text x=\"%.2f\" y=\"%.2f\" font-family=\"%s\" font-size=\"%s\" transform=\"skewX(%d)\">Word <tspan font-size=\"1.6em\" fill=\"#a03020\">big</tspan> and <tspan dy=\"-3\">raised</tspan></text>\n", x, y, f, size, i - 6
    }
    print "</g>"
  }
  print "</svg>"
}' >"$out/editor-texts-layers.svg"
margin=iVBORw0KGgoAAAANSUhEUgAAAAwAAAAKAgMAAAD9QldpAAAABGdBTUEAALGPC/xhBQAAACBjSFJNAAB6JgAAgIQAAPoAAACA6AAAdTAAAOpgAAA6mAAAF3CculE8AAAACVBMVEUAAADQQDD///85O3MVAAAAAXRSTlMAQObYZgAAAAFiS0dEAmYLfGQAAAARSURBVAjXY2CAAsbQAKwYCgBMHgPlT0QRLgAAAABJRU5ErkJggg==
opaque=iVBORw0KGgoAAAANSUhEUgAAAAoAAAAKAQMAAAC3/F3+AAAABGdBTUEAALGPC/xhBQAAACBjSFJNAAB6JgAAgIQAAPoAAACA6AAAdTAAAOpgAAA6mAAAF3CculE8AAAABlBMVEUwYMD///9O3AE7AAAAAWJLR0QB/wIt3gAAAAtJREFUCNdjYMAHAAAeAAFuhUcyAAAAAElFTkSuQmCC
photo=/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSopGR8tMC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wAARCAAMABADASIAAhEBAxEB/8QAFgABAQEAAAAAAAAAAAAAAAAAAAUG/8QAGRAAAQUAAAAAAAAAAAAAAAAAAAMUFVJi/8QAFAEBAAAAAAAAAAAAAAAAAAAABf/EABgRAAIDAAAAAAAAAAAAAAAAAAADFRZh/9oADAMBAAIRAxEAPwCdD5EPk3jVKoapVA7g/RCEWf/Z
awk -v margin="$margin" -v opaque="$opaque" 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"600\" height=\"400\">"
  for (i = 0; i < 12; i++) {
    printf "<g transform=\"translate(%d,%d) rotate(%d)\"><image x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" xlink:href=\"data:image/png;base64,%s\"/></g>\n", 20 + (i % 4) * 140, 20 + int(i / 4) * 120, i * 10, 60 + i * 5, 50 + i * 4, i % 2 ? opaque : margin
  }
  print "</svg>"
}' >"$out/editor-pictures.svg"
# Pictures among paths in layers: PNGs and JPEGs scaled, turned and skewed
# by their own transforms and their groups', clipped by clip paths, and
# placed in boxes of other proportions (fitted and sliced).
awk -v margin="$margin" -v opaque="$opaque" -v photo="$photo" 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"800\" height=\"600\">"
  print "<defs><clipPath id=\"round\"><circle cx=\"30\" cy=\"30\" r=\"24\"/></clipPath><clipPath id=\"band\"><rect x=\"0\" y=\"10\" width=\"80\" height=\"20\"/></clipPath></defs>"
  split("rotate(17) scale(1.3) matrix(1,0.2,-0.3,1,4,2) translate(3.3,-1.7) scale(0.8,1.4)", turns, " ")
  s = 53
  for (l = 0; l < 3; l++) {
    printf "<g id=\"layer%d\" transform=\"translate(%d,%d) rotate(%d 400 300)\">\n", l, l * 9, l * 6, l * 4
    for (i = 0; i < 16; i++) {
      s = (s * 1103515245 + 12345) % 2147483648; x = (s % 70000) / 100
      s = (s * 1103515245 + 12345) % 2147483648; y = (s % 50000) / 100
      kind = i % 4 == 0 ? "jpeg" : "png"
      data = i % 4 == 0 ? photo : i % 4 == 1 ? margin : opaque
      box = i % 5 == 0 ? " preserveAspectRatio=\"xMidYMid slice\"" : i % 5 == 1 ? " preserveAspectRatio=\"xMinYMax meet\"" : ""
      clip = i % 6 == 2 ? " clip-path=\"url(#round)\"" : i % 6 == 5 ? " clip-path=\"url(#band)\"" : ""
      if (i % 3 == 0) printf "<path fill=\"#%06x\" stroke=\"#000000\" d=\"M%.2f %.2f l30 0 l0 25 c-5 5 -25 5 -30 0 z\"/>\n", s % 16777216, x, y
      printf "<g transform=\"translate(%.2f,%.2f)\"><image x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" transform=\"%s\"%s%s xlink:href=\"data:image/%s;base64,%s\"/></g>\n", x, y, i % 3, i % 2, 40 + i * 3, 30 + i * 2, turns[1 + i % 5], box, clip, kind, data
    }
    print "</g>"
  }
  print "</svg>"
}' >"$out/editor-pictures-layers.svg"

designs=("$root"/tests/data/svg/*.svg "$out"/paths-*.svg "$out"/editor-*.svg "$@")
"$before/bench/svg_saved_files" "$out/before" "${designs[@]}" 2>/dev/null
"$after/bench/svg_saved_files" "$out/after" "${designs[@]}" 2>/dev/null
[[ -z "${KEEP_SAVED:-}" ]] || echo "saved files in $out/before and $out/after"
if diff -rq "$out/before" "$out/after"; then
  echo "the same saved files for all ${#designs[@]} designs"
else
  exit 1
fi
