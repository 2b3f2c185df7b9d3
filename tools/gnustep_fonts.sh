# shellcheck shell=bash
# The fonts GNUstep draws the window in (app/appkit_compat_gnustep.mm), as fontconfig must find
# them: a font package can be installed while fontconfig lists none of its fonts (its cache
# rebuilt mid-run, say), and then the window is never drawn. Sourced by scripts/setup.sh and
# tools/x_session.sh.

gnustepFonts=("Noto Sans CJK SC" "Noto Sans Mono CJK SC")

# Prints each of gnustepFonts that fontconfig does not find, one a line.
missingGnustepFonts() {
  local font
  for font in "${gnustepFonts[@]}"; do
    fc-list ":family=$font" family 2>/dev/null | grep -q . || echo "$font"
  done
}
