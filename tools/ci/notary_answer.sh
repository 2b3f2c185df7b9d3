# shellcheck shell=bash
# Reads the answer notarytool gives with --output-format json, an object such as
# {"id": "…", "message": "…", "status": "Accepted"}. Sourced by notarize_macos.sh; needs jq, which
# the macOS runner images have. Runs on bash 3.2, macOS's own.

# The one JSON object in FILE, or nothing: a file that holds anything else (nothing, text, more
# than one value, a value cut short) is no answer.
notaryAnswerField() { # notaryAnswerField FILE FIELD
  jq -ser --arg field "$2" 'select(length == 1 and (.[0] | type) == "object") | .[0][$field] | strings' \
    "$1" 2>/dev/null
}

# Prints the submission's verdict as the notary spells it ("Accepted", "Invalid", "In Progress",
# "Rejected"), or "no verdict" when FILE holds no answer with one. Usage: notaryVerdict FILE
notaryVerdict() { notaryAnswerField "$1" status || echo "no verdict"; }

# Prints the submission's id, or nothing. Usage: notarySubmission FILE
notarySubmission() { notaryAnswerField "$1" id || true; }
