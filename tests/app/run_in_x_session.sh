#!/usr/bin/env bash
# Runs a command inside a private X session and returns its status.
set -euo pipefail
source "$(dirname "$0")/../../tools/x_session.sh"
trap endXSession EXIT
startXSession
"$@"
