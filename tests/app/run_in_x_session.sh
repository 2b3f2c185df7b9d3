#!/usr/bin/env bash
# Runs a command inside a private X session and returns its status.
set -euo pipefail
source "$(dirname "$0")/../../tools/x_session.sh"
source "$(dirname "$0")/../checks.sh"
trap endXSession EXIT
startXSession || skipTest "$xSessionProblem"
"$@"
