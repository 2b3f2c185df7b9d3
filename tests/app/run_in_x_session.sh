#!/usr/bin/env bash
# Runs a command inside a private X session and returns its status. GNUstep's X11 backend says
# "Failed to determine offsets for style N" for each window style when no window manager runs,
# as none does here; those lines are kept out of what the command prints.
set -euo pipefail
source "$(dirname "$0")/../../tools/x_session.sh"
source "$(dirname "$0")/../checks.sh"
trap endXSession EXIT
startXSession || skipTest "$xSessionProblem"
status=0
"$@" 2>&1 | grep -v --line-buffered 'Failed to determine offsets for style' || status=${PIPESTATUS[0]}
exit "$status"
