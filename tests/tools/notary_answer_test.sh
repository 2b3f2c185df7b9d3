#!/usr/bin/env bash
# The notary's verdict and submission id as notarize_macos.sh reads them from notarytool's JSON
# answer, against saved answers of each kind, and against answers that are none.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/ci/notary_answer.sh"
source "$here/../checks.sh"
requireCommands jq
answers="$here/notary"
scratchFolder notary

while IFS='|' read -r answer verdict id; do
  check "$answer: verdict and submission" "$verdict|$id" \
    "$(notaryVerdict "$answers/$answer")|$(notarySubmission "$answers/$answer")"
done <<'ANSWERS'
accepted.json|Accepted|6f0c1f7e-3b0a-4a8e-9d51-0c2b7e8a4f10
invalid.json|Invalid|a41d2c35-7e9b-4c1f-8a26-5d3e0b9f7c42
in-progress.json|In Progress|0b9e8d7c-6a5f-4e3d-2c1b-0a9f8e7d6c5b
malformed.json|no verdict|
ANSWERS

# Not answers: nothing at all, text, two objects, an array, a status that is not text.
: >"$work/empty.json"
echo "Error: HTTP status code: 401" >"$work/text.json"
printf '%s\n%s\n' '{"status":"Accepted"}' '{"status":"Invalid"}' >"$work/two.json"
echo '[{"status":"Accepted"}]' >"$work/array.json"
echo '{"status":true,"id":7}' >"$work/typed.json"
for answer in empty text two array typed; do
  check "$answer: no verdict and no submission" "no verdict|" \
    "$(notaryVerdict "$work/$answer.json")|$(notarySubmission "$work/$answer.json")"
done

testDone "notary answers"
