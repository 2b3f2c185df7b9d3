#!/usr/bin/env bash
# Runs a command inside a private X session and returns its status.
set -uo pipefail
source "$(dirname "$0")/../../scripts/x_session.sh"
trap endXSession EXIT
startXSession
"$@"
