// The styles a source line can name, and painting one line with its style.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "output.h"
#include "palette.h"
#include "source_line.h"

namespace paint {

using Style = std::vector<Output> (*)(const SourceLine&, const Palette&);

// Paints a line with its style; an unknown style, or a size the style cannot use, fails at the line.
std::vector<Output> PaintLine(const SourceLine& line, const Palette& palette);

// The names of all styles, for the painter's help.
std::vector<std::string> StyleNames();

// For the styles: a picture of the line's size (a fault when it has none), and its output.
std::shared_ptr<Canvas> NewCanvas(const SourceLine& line);
// Takes the shared pointer by value and moves it into the output, so a caller that is done with
// its canvas can move it in. The remaining fields of the output are left empty.
Output PictureOutput(const std::string& name, std::shared_ptr<Canvas> picture);
// Tiled pictures must have sides that are powers of two, or the texture cannot repeat on every device.
void RequirePowerOfTwo(const SourceLine& line, int width, int height);

// Every painter from here on has the signature of Style, because Registry stores them as plain
// function pointers. A new style needs a declaration here and an entry there; without the entry
// PaintLine fails with "no style named". PaintLine has checked the name's extension before it
// calls one, but not the size or the settings, so those are left to the painter.
std::vector<Output> PaintButton(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintCaptions(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintRoundButton(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintGlow(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintPanel(const SourceLine& line, const Palette& palette);
// The one style whose name may hold a *, which ParsePicture lets through for any style and
// PaintLine then refuses for the others.
std::vector<Output> PaintFrame9(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintStrip(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintTitle(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintBadge(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintDigits(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintSeal(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintEmoji(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintPortrait(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintEmblem(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintGameIcon(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintCard(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintCardBack(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintTileFace(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintTileBody(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintRing(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintSpinner(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintSparkle(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintPattern(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintSolid(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintCoinSheet(const SourceLine& line, const Palette& palette);
// The name must end in .mp3, and no other style may use that ending.
std::vector<Output> PaintSound(const SourceLine& line, const Palette& palette);
// May have indented lines, which arrive in line.block in source order. The name must end in .csb,
// an ending it shares only with "xml".
std::vector<Output> PaintArmature(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintTeacup(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintSteam(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintLeafRing(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintLeafCorner(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintTicket(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintRays(const SourceLine& line, const Palette& palette);
// Registered as "xml", not under the function's name. It receives names ending in .xml or .csb, so
// it cannot take the extension for granted.
std::vector<Output> PaintXmlFile(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintBubble(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintPointer(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintDisc(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintChest(const SourceLine& line, const Palette& palette);
// Despite the word voice, PaintLine treats it as a picture: the name must end in .png or .jpg, and
// .mp3 is refused.
std::vector<Output> PaintVoiceSheet(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintBoard(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintCardTable(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyBoard(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyFace(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyArrow(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyStroke(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyEffect(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyGround(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintArmyPanel(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintWheel(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintNeedle(const SourceLine& line, const Palette& palette);
// Besides the armature, the one style allowed indented lines. ParseBlockLine has checked only
// their form, so their kinds, names and settings are still unverified here.
std::vector<Output> PaintSheet(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintFish(const SourceLine& line, const Palette& palette);
// The name must end in .dat, an ending no other style may use.
std::vector<Output> PaintTrack(const SourceLine& line, const Palette& palette);
std::vector<Output> PaintSeabed(const SourceLine& line, const Palette& palette);
// Style words match exactly, case included: "gear" finds this painter and "Gear" fails.
std::vector<Output> PaintGear(const SourceLine& line, const Palette& palette);

}  // namespace paint
