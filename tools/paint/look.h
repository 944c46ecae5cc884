// The shared look of the pack: raised plaques, felt, wood and the caption and title letterings.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "palette.h"
#include "source_line.h"

namespace paint {

// A setting of "none" leaves that part of a picture out.
inline bool IsNone(const std::string& value) {
  return value == "none";
}

// An emblem of the pack's own hand, `e` across, centred on (cx, cy); an unknown name fails at the line with the list
// of names.
void DrawEmblem(Canvas& canvas, const Palette& palette, const SourceLine& line, const std::string& emblem, double cx,
                double cy, double e);
// The names DrawEmblem knows, in order.
std::vector<std::string> EmblemNames();

// An old coin of radius `r` in `metal`: rim, face, square hole and the marks of its legend, narrowed to `squeeze` of
// its width as it turns about its upright axis (1 faces the viewer).
void DrawCoin(Canvas& canvas, const Palette& palette, double cx, double cy, double r, double squeeze,
              const Color& metal);

// The body colour of a tone: primary (lacquer), secondary (jade), muted, or any palette colour.
Color ToneColor(const std::string& tone, const Palette& palette, const SourceLine& where);

// A raised rounded body in `base`: soft shadow, gradient, a glossy top and a gold rim.
// `pressed` sinks it (darker, no drop); `rim` 0 draws no rim.
void Plaque(Canvas& canvas, double x, double y, double w, double h, double radius, const Color& base,
            const Palette& palette, bool pressed = false, double rim = 2);

// A tea-house window lattice, faint, over the picture from its top left: diagonals `step` apart with a dot between
// each two, so that a square tile of four steps meets itself across every edge.
void Lattice(Canvas& canvas, const Palette& palette, double w, double h, double step);

// A fine periodic noise over the rectangle, so that a tiled felt or wood shows no seam with period `period`.
void Grain(Canvas& canvas, double x, double y, double w, double h, int period, double strength, unsigned seed);

// Ivory lettering with a dark outline and a soft shadow: the words on buttons and badges.
TextLook CaptionLook(const Palette& palette, double size);
// Gold lettering with a wood outline: titles.
TextLook TitleLook(const Palette& palette, double size);

}  // namespace paint
