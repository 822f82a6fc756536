/*
 * Holds the About window's size, texts and controls as compile-time constants. The window's
 * constructor takes its size from kClientArea and makes its controls from kControls, whose rows
 * use the texts and the font defined above them. A control that the constructor must find again
 * carries an AboutRole; the others have kNoRole. Fields in a row go by position, so one can be
 * left out only at the end, and one skipped earlier needs a placeholder such as {}.
 */
#pragma once

// The controls of the About window, one row each.

#include "app/controls/ControlTable.h"

#include <array>

namespace tonalith::about_window {

// In twips, 1440 to the inch: at 96 dots to the inch, 15 to a pixel, this is 504 by 297 pixels.
inline constexpr TwipsRect kClientArea{0, 0, 7560, 4455};

// Caption of both the maker's label and the website link, so a change here shows in both.
inline constexpr std::string_view kMaker = "Quillmere";
// Both the link's caption and, through AboutWindow::kEmail, the address its mailto: link opens.
inline constexpr std::string_view kEmail = "lessons@quillmere.example";
// Only the link's caption: the page it opens is AboutWindow::kDonationPage, a separate literal to
// be kept in step.
inline constexpr std::string_view kDonationDomain = "tipjar.example";

// The macro only marks the text for extraction and leaves it in English. The joined pieces are the
// key to its translations, so changing even a space loses them.
inline constexpr std::string_view kAuthorNote = QT_TRANSLATE_NOOP(
    "Tonalith",
    "Hello, and thank you for trying this program. It is free of charge: I wrote it for music "
    "teachers and their students, because I believe that learning music should be free for "
    "everyone who wants to learn. One day I may enable the transposition commands that are "
    "hidden in the program, and add sound, a second staff and a second keyboard. If the "
    "program helps you, please consider a donation of any amount through the links below, or "
    "simply send me an e-mail to say thanks; either one keeps me writing programs like this.");

// The counts are in half steps: from C, 4 then 3 give C, E, G, and 3 then 4 give C, E flat, G.
inline constexpr std::string_view kLesson = QT_TRANSLATE_NOOP(
    "Tonalith",
    "(Remember: All major chords start at the root note, count 4 for the 2nd note of the "
    "chord, then count 3 from there for the 3rd note of the chord. Minor chords are the "
    "opposite; start at the root note, count 3 for the 2nd note of the chord, then count 4 "
    "from there for the 3rd note. There, I just taught you how to teach yourself every major "
    "and minor chord in the world).");

// Accessible name of the banner, which as a picture has no text for a screen reader to read.
inline constexpr std::string_view kBannerName = QT_TRANSLATE_NOOP("Tonalith", "Tonalith banner");

inline constexpr FontStyle kMakerFont{Face::Exotic350DemiBold, 18, true};

// What the window's code does with its controls.
enum class AboutRole : Role { Maker = 1, Copyright, Mail, Donation, WebSite, Done };

using K = ControlKind;

// One row a control: the formatter would spread a long row over a dozen lines.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    // kind, role, name, parent, {left, top, width, height}, caption, font, tab index, visible,
    // colour, tooltip, accessible name
    {K::WrappedLabel, kNoRole, "Label1", "", {120, 180, 7335, 1515}, kAuthorNote},
    {K::WrappedLabel, kNoRole, "Label2", "", {120, 1500, 7335, 915}, kLesson},
    {K::SizedLabel, role(AboutRole::Maker), "Label5", "", {120, 2400, 2550, 420}, kMaker, kMakerFont},
    {K::SizedLabel, role(AboutRole::Copyright), "Label3", "", {120, 2760, 1065, 195}, QT_TRANSLATE_NOOP("Tonalith", "Copyright © 2026")},
    {K::Label, kNoRole, "Label4", "", {1440, 2760, 1275, 255}, QT_TRANSLATE_NOOP("Tonalith", "All Rights Reserved")},
    {K::Picture, kNoRole, "Image1", "", {120, 3060, 3900, 1365}, "banner", {}, kNoTabIndex, true,
     TextColour::Default, "", kBannerName},
    {K::SizedLabel, kNoRole, "Label8", "", {4080, 2700, 1035, 195}, QT_TRANSLATE_NOOP("Tonalith", "Email me here:")},
    {K::Link, role(AboutRole::Mail), "Label6", "", {4080, 2880, 1530, 195}, kEmail, {}, 1},
    {K::WrappedLabel, kNoRole, "Label9", "", {4080, 3240, 2055, 435},
     QT_TRANSLATE_NOOP("Tonalith", "Make donations to the above email address, here:")},
    {K::Link, role(AboutRole::Donation), "Label7", "", {4080, 3660, 825, 195}, kDonationDomain, {}, 2},
    {K::SizedLabel, kNoRole, "Label10", "", {4080, 4020, 630, 195}, QT_TRANSLATE_NOOP("Tonalith", "Website:")},
    {K::Link, role(AboutRole::WebSite), "Label11", "", {4080, 4200, 1305, 195}, kMaker, {}, 3},
    {K::PushButton, role(AboutRole::Done), "cmdDone", "", {6540, 4020, 915, 375}, QT_TRANSLATE_NOOP("Tonalith", "&Done"), {}, 0},
});
// clang-format on

} // namespace tonalith::about_window
