#!/usr/bin/env bash
# macOS: architectures given by hand on the first configure are kept for the app, while the tests
# are still built for the host alone. Usage: osx_architectures_test.sh SOURCE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-architectures.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The other architecture than the host's, so a build that ignored the request would be seen.
if [ "$(uname -m)" = arm64 ]; then asked=x86_64; else asked=arm64; fi
cmake -S "$1" -B "$work" -DCMAKE_OSX_ARCHITECTURES="$asked" >"$work.log" 2>&1 ||
  { cat "$work.log"; rm -f "$work.log"; exit 1; }
rm -f "$work.log"
flagsOf() { cat "$work/$1/CMakeFiles/$2.dir/flags.make"; }
check "the app is built for $asked" "true" \
  "$(grep -q -- "-arch $asked" <<<"$(flagsOf app Zandrel)" && echo true)"
check "the probe tests are built for $(uname -m) alone" "false" \
  "$(grep -q -- "-arch $asked" <<<"$(flagsOf tests/probe probe_tests)" && echo true || echo false)"

[ "$failures" -eq 0 ] || exit 1
echo "architectures: all checks passed"
