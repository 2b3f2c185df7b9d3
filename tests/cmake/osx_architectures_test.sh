#!/usr/bin/env bash
# macOS: architectures given by hand on the first configure are kept for the app, while the tests
# are still built for the host alone, whichever generator CMAKE_GENERATOR picks; and a program
# built for the host that links the app's libraries (the README picture's drawing program) builds.
# Usage: osx_architectures_test.sh SOURCE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
scratchFolder architectures

# The other architecture than the host's, so a build that ignored the request would be seen.
if [ "$(uname -m)" = arm64 ]; then asked=x86_64; else asked=arm64; fi
# Its own generator, whichever CMAKE_GENERATOR names: Xcode, say, writes no compile database.
cmake -G "Unix Makefiles" -S "$1" -B "$work" -DCMAKE_OSX_ARCHITECTURES="$asked" >"$work.log" 2>&1 ||
  { cat "$work.log"; rm -f "$work.log"; exit 1; }
rm -f "$work.log"
# The compile command of FILE in the build's compile database, which the Makefile and Ninja
# generators both write (CMAKE_EXPORT_COMPILE_COMMANDS).
commandOf() { # commandOf FILE
  python3 - "$work/compile_commands.json" "$1" <<'PYTHON'
import json, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith(sys.argv[2]):
        print(entry.get("command") or " ".join(entry["arguments"]))
        break
PYTHON
}
checkThat "the app is built for $asked" grep -q -- "-arch $asked" <(commandOf app/main.mm)
testCommand=$(commandOf tests/probe/utf8_test.cpp)
checkThat "the probe tests have a compile command" test -n "$testCommand"
check "the probe tests are built for $(uname -m) alone" "false" \
  "$(grep -q -- "-arch $asked" <<<"$testCommand" && echo true || echo false)"

# Built for the host, it links the libraries the app links, which are built for both.
status=0
cmake --build "$work" --target readme_picture >"$work/build.log" 2>&1 || status=$?
check "a host program linking the app's libraries builds and links" "0" "$status"
[ "$status" -eq 0 ] || tail -n 30 "$work/build.log"

testDone "architectures"
