#include "app/command_keys.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

// Each row is one key pressed with Command on one layout: the characters macOS gives the event
// (its Command keys) and those X gives (the layout's own, since X has no Command plane; none for
// a layout X does not have), whether the X layout types Latin letters, and what the window does,
// which is what AppKit's menus do with the key on a Mac.
TEST(CommandKeyAction, MatchesTheCharactersOfLatinLayoutsAndElsewhereTheKeysPlace) {
    // Made-up key codes, so a case that hit a platform's table by chance would be seen.
    const AnsiKeyCodes codes = {100, 101, 102, 103};
    const unsigned short other = 7; // a key at none of those places
    struct {
        const char* why;
        unsigned short keyCode;
        const char* macCharacters;
        const char* xCharacters;
        bool xLatin;
        CommandKeyAction action;
    } cases[] = {
        {"US: Q", codes.q, "q", "q", true, CommandKeyAction::close},
        {"US: W", codes.w, "w", "w", true, CommandKeyAction::close},
        {"US: C", codes.c, "c", "c", true, CommandKeyAction::copy},
        {"US, Caps Lock: Q", codes.q, "Q", "Q", true, CommandKeyAction::close},
        {"US, Caps Lock: C", codes.c, "C", "C", true, CommandKeyAction::copy},
        {"US: X", other, "x", "x", true, CommandKeyAction::none},
        {"US: a digit", other, "1", "1", true, CommandKeyAction::none},
        {"Dvorak: ' at the ANSI Q", codes.q, "'", "'", true, CommandKeyAction::none},
        {"Dvorak: , at the ANSI W", codes.w, ",", ",", true, CommandKeyAction::none},
        {"Dvorak: j at the ANSI C", codes.c, "j", "j", true, CommandKeyAction::none},
        {"Dvorak: c at the ANSI I", other, "c", "c", true, CommandKeyAction::copy},
        {"Dvorak: q at the ANSI X", other, "q", "q", true, CommandKeyAction::close},
        {"Dvorak - QWERTY Command: q at the ANSI Q", codes.q, "q", nullptr, true,
         CommandKeyAction::close},
        {"Dvorak - QWERTY Command: c at the ANSI C", codes.c, "c", nullptr, true,
         CommandKeyAction::copy},
        {"Dvorak - QWERTY Command: i at the ANSI I, marked C", other, "i", nullptr, true,
         CommandKeyAction::none},
        {"Dvorak - QWERTY Command: x at the ANSI X, marked Q", other, "x", nullptr, true,
         CommandKeyAction::none},
        {"AZERTY: a at the ANSI Q", codes.q, "a", "a", true, CommandKeyAction::none},
        {"AZERTY: q at the ANSI A", codes.a, "q", "q", true, CommandKeyAction::close},
        {"AZERTY: w at the ANSI Z", other, "w", "w", true, CommandKeyAction::close},
        {"AZERTY: c at the ANSI C", codes.c, "c", "c", true, CommandKeyAction::copy},
        {"Russian: the ANSI Q", codes.q, "q", "й", false, CommandKeyAction::close},
        {"Russian: the ANSI W", codes.w, "w", "ц", false, CommandKeyAction::close},
        {"Russian: the ANSI C", codes.c, "c", "с", false, CommandKeyAction::copy},
        {"Russian: the ANSI E", other, "e", "у", false, CommandKeyAction::none},
        {"Greek: the ANSI Q", codes.q, "q", ";", false, CommandKeyAction::close},
        {"Greek: the ANSI C", codes.c, "c", "ψ", false, CommandKeyAction::copy},
        {"Hebrew: the ANSI Q", codes.q, "q", "/", false, CommandKeyAction::close},
        {"Hebrew: the ANSI W", codes.w, "w", "'", false, CommandKeyAction::close},
        {"Hebrew: the ANSI E", other, "e", "ק", false, CommandKeyAction::none},
        {"Command keys that are not Latin: the ANSI Q", codes.q, "й", "й", false,
         CommandKeyAction::close},
        {"Command keys that are not Latin: the ANSI C", codes.c, "с", "с", false,
         CommandKeyAction::copy},
        {"two characters at the ANSI Q", codes.q, "qq", nullptr, true, CommandKeyAction::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(commandKeyAction(c.macCharacters, c.keyCode, true, codes), c.action) << "macOS";
        if (c.xCharacters != nullptr) {
            EXPECT_EQ(commandKeyAction(c.xCharacters, c.keyCode, c.xLatin, codes), c.action) << "X";
        }
    }
}

} // namespace

} // namespace zandrel
