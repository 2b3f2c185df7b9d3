#!/usr/bin/env bash
# Runs a shell test as a Mac would run it, on this host: with PATH holding only the stand-in Mac
# of tests/macos.sh (macOS's answers, macOS's versions of the commands both systems have, none of
# Linux's own), and CI as the environment has it. A Mac-only fault in a test or a script it runs
# shows here the day it is written. Usage: as_macos.sh TEST [ARGUMENT...]; its status is the
# test's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/macos.sh"
mac=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-as-macos.XXXXXX")
trap 'rm -rf "$mac"' EXIT
path=$(macosPath "$mac")
status=0
PATH=$path "$@" || status=$?
exit "$status"
