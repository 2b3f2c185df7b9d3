#include "app/command_keys.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

TEST(CommandKeyAction, TakesQWAndCInEitherCaseAndElsewhereTheirPlaceOnTheAnsiKeyboard) {
    // Made-up key codes, so a case that hit a platform's table by chance would be seen.
    const AnsiKeyCodes codes = {100, 101, 102};
    const unsigned short a = 103; // the ANSI keyboard's A, where AZERTY has Q
    struct {
        const char* why;
        const char* characters;
        unsigned short keyCode;
        CommandKeyAction action;
    } cases[] = {
        {"q", "q", codes.q, CommandKeyAction::close},
        {"w", "w", codes.w, CommandKeyAction::close},
        {"c", "c", codes.c, CommandKeyAction::copy},
        {"Caps Lock: Q", "Q", codes.q, CommandKeyAction::close},
        {"Caps Lock: W", "W", codes.w, CommandKeyAction::close},
        {"Caps Lock: C", "C", codes.c, CommandKeyAction::copy},
        {"another letter", "x", 7, CommandKeyAction::none},
        {"another capital", "X", 7, CommandKeyAction::none},
        {"Russian: й at the place of Q", "й", codes.q, CommandKeyAction::close},
        {"Russian: ц at the place of W", "ц", codes.w, CommandKeyAction::close},
        {"Russian: с at the place of C", "с", codes.c, CommandKeyAction::copy},
        {"Greek: ψ at the place of C", "ψ", codes.c, CommandKeyAction::copy},
        {"Greek: ; at the place of Q", ";", codes.q, CommandKeyAction::close},
        {"Hebrew: / at the place of Q", "/", codes.q, CommandKeyAction::close},
        {"Hebrew: ק at the place of E", "ק", 7, CommandKeyAction::none},
        {"a digit", "1", 7, CommandKeyAction::none},
        {"AZERTY: q at the place of A", "q", a, CommandKeyAction::close},
        {"AZERTY: a at the place of Q", "a", codes.q, CommandKeyAction::none},
        {"AZERTY: c at the place of C", "c", codes.c, CommandKeyAction::copy},
        {"two letters at the place of Q", "qq", codes.q, CommandKeyAction::close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(commandKeyAction(c.characters, c.keyCode, codes), c.action);
    }
}

} // namespace

} // namespace zandrel
