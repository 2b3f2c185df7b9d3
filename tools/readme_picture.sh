#!/usr/bin/env bash
# Draws the README's picture of the window anew: docs/zandrel-window.png, with docs/zandrel-window.txt
# (its layout and texts, which the window test compares with what the app draws). On Linux it is
# GNUstep's rendering, in a private X server. Usage: tools/readme_picture.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
requireBuildTools
echo "Building the window test (build log: $PWD/build/readme-picture-build.log)"
mkdir -p build
if ! { cmake --preset default && cmake --build --preset default --target window_tests; } \
  >build/readme-picture-build.log 2>&1; then
  tail -n 20 build/readme-picture-build.log >&2
  exit 1
fi
filter=--gtest_filter=AppKitTest.TheReadmePictureShowsTheWindowAsTheAppDrawsIt
if [ "$(uname -s)" = Darwin ]; then
  ZANDREL_README_PICTURE="$PWD/docs" build/tests/app/window_tests "$filter"
else
  ZANDREL_README_PICTURE="$PWD/docs" tests/app/run_in_x_session.sh build/tests/app/window_tests "$filter"
fi
echo "Drawn: $PWD/docs/zandrel-window.png and $PWD/docs/zandrel-window.txt"
