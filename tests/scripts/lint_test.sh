#!/usr/bin/env bash
# The lint (scripts/lint) runs every part whatever the others found: in a project with an
# unformatted source, a script with a finding and a workflow whose checkers cannot be installed,
# it names all three, prints the command that formats the code, and fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$here/../checks.sh"
requireCommands clang-format shellcheck git
scratchFolder lint

tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/.github/workflows" "$tree/tools/workflow_lint" "$work/bin"
cp "$top/scripts/lint" "$tree/scripts/"
cp "$top/.clang-format" "$tree/"
printf 'int main( ) { return 0 ; }\n' >"$tree/main.cpp"
# shellcheck disable=SC2016 # the unquoted $1 is the finding
printf '#!/bin/sh\necho $1\n' >"$tree/greet.sh"
printf 'on: push\njobs: {}\n' >"$tree/.github/workflows/x.yml"
# The npm registry out of reach.
printf '#!/bin/sh\necho "npm error: network unreachable" >&2\nexit 1\n' >"$work/bin/npm"
chmod 755 "$work/bin/npm"
(cd "$tree" && git init -q . && git add -A && git -c user.name=t -c user.email=t@t commit -qm x)

status=0
(cd "$tree" && PATH="$work/bin:$PATH" scripts/lint) >"$work/output" 2>&1 || status=$?
check "the lint fails" "1" "$status"
check "... naming every part that failed" "Lint: FAILED: clang-format, shellcheck, workflow checkers" \
  "$(tail -n 1 "$work/output")"
check "... with the command that formats the code" "1" \
  "$(grep -c "^Lint: to format them: git ls-files -z -- '\*.cpp' '\*.h' '\*.mm' | xargs -0 clang-format -i$" "$work/output")"
checkThat "... and the formatting's findings" grep -q 'main.cpp:1:.*code should be clang-formatted' "$work/output"
checkThat "... and shellcheck's" grep -q 'SC2086' "$work/output"

# A copy that is no git work tree (a downloaded archive) is checked all the same.
copy="$work/copy"
mkdir -p "$copy"
(cd "$tree" && git archive HEAD) | tar -x -C "$copy"
status=0
(cd "$copy" && PATH="$work/bin:$PATH" scripts/lint) >"$work/output" 2>&1 || status=$?
check "a copy without git: the lint finds the files and names every part that failed" \
  "1|Lint: FAILED: clang-format, shellcheck, workflow checkers" "$status|$(tail -n 1 "$work/output")"
checkThat "... with the formatting's findings" grep -q 'main.cpp:1:.*code should be clang-formatted' "$work/output"
checkThat "... and shellcheck's" grep -q 'SC2086' "$work/output"

# A copy with no file to check fails, saying so, rather than pass having checked nothing.
empty="$work/empty"
mkdir -p "$empty/scripts"
cp "$top/scripts/lint" "$empty/scripts/"
status=0
(cd "$empty" && PATH="$work/bin:$PATH" scripts/lint) >"$work/output" 2>&1 || status=$?
check "no source to format: the formatting fails, saying why" \
  "1|1|0" "$status|$(grep -c '^Lint: clang-format found no files to check$' "$work/output")|$(grep -c 'to format them' "$work/output")"

testDone lint cat "$work/output"
