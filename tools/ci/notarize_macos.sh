#!/usr/bin/env bash
# Submits FILE (a zip of the app, or the disk image) to Apple's notary service and waits for the
# verdict, for 30 minutes at most. notarytool exits 0 even when the verdict is Invalid, so the
# verdict is read from its JSON answer; anything but Accepted prints the notary's log and fails.
# Needs NOTARY_APPLE_ID, NOTARY_TEAM_ID and NOTARY_PASSWORD (an app-specific password).
# Usage: notarize_macos.sh FILE
set -euo pipefail
file=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/bounded.sh"
source "$here/notary_answer.sh"
credentials=(--apple-id "$NOTARY_APPLE_ID" --team-id "$NOTARY_TEAM_ID" --password "$NOTARY_PASSWORD")
answer=$(mktemp "${TMPDIR:-/tmp}/zandrel-notary.XXXXXX")
trap 'rm -f "$answer"' EXIT

status=0
bounded 1800 xcrun notarytool submit "$file" "${credentials[@]}" --wait --output-format json \
  >"$answer" || status=$?
cat "$answer"
echo
verdict=$(notaryVerdict "$answer")
id=$(notarySubmission "$answer")
echo "notarization of $(basename "$file"): $verdict (submission ${id:-unknown}; notarytool exited $status)"
{
  echo "### Notarization of $(basename "$file")"
  echo "- verdict: $verdict, submission ${id:-unknown}"
} >>"${GITHUB_STEP_SUMMARY:-/dev/null}"
if [ "$verdict" != "Accepted" ]; then
  if [ -n "$id" ]; then
    echo "--- the notary's log"
    bounded 120 xcrun notarytool log "$id" "${credentials[@]}" || true
  fi
  exit 1
fi
