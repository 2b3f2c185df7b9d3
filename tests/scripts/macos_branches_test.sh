#!/usr/bin/env bash
# The commands' macOS branches, run on this host through stand-ins that answer as macOS does
# (tests/macos.sh): the set-up's Homebrew path with and without Homebrew and the command line
# tools, scripts/run opening the bundle, the README picture drawn without an X server, and the
# lint's choice of checkers with the reasons it prints. scripts/test's choice of presets is in its
# own test (test_command_test.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$here/../checks.sh"
source "$here/../macos.sh"
scratchFolder macos-branches

# The commands as they are, in a scratch copy of the project with a stand-in cmake that logs.
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/tools" "$tree/docs" "$work/bin"
cp "$top/scripts/run" "$top/scripts/lint" "$top/scripts/setup.sh" "$top/scripts/readme_picture" \
  "$tree/scripts/"
cat >"$work/bin/cmake" <<'CMAKE'
#!/bin/sh
echo "cmake $*" >>"$STANDIN_LOG"
CMAKE
chmod 755 "$work/bin/cmake"
export STANDIN_LOG="$work/log"

# Runs COMMAND in the tree with a Mac's PATH, leaving out the stand-ins and commands WITHOUT (a
# comma-separated list, or -); its output goes to $work/output, its status to `status`.
onMac() { # onMac WITHOUT COMMAND [ARGUMENT...]
  local without=()
  [ "$1" = - ] || IFS=, read -r -a without <<<"$1"
  shift
  rm -rf "$work/mac" "$STANDIN_LOG"
  : >"$STANDIN_LOG"
  local path
  path=$(macosPath "$work/mac" ${without[@]+"${without[@]}"})
  status=0
  (cd "$tree" && PATH="$work/bin:$path" "$@") >"$work/output" 2>&1 || status=$?
}
# The set-up as scripts/run and scripts/test call it.
requireBuildTools() { bash -c 'source scripts/setup.sh && requireBuildTools'; }

export STANDIN_BREW_FORMULAE="googletest google-benchmark"
onMac - requireBuildTools
check "set-up: with everything installed it installs nothing and says nothing" "0||" \
  "$status|$(cat "$work/output")|$(cat "$STANDIN_LOG")"

STANDIN_BREW_FORMULAE="googletest" onMac - requireBuildTools
check "set-up: a missing formula is installed with Homebrew, its output kept in the log" \
  "0|Installing with Homebrew: google-benchmark (its output: $tree/build/artifacts/install.log)|brew install google-benchmark|==> Pouring google-benchmark" \
  "$status|$(cat "$work/output")|$(cat "$STANDIN_LOG")|$(cat "$tree/build/artifacts/install.log")"

STANDIN_BREW_FORMULAE="" STANDIN_BREW_FAILS=1 onMac - requireBuildTools
check "set-up: a failed install fails" "1" "$status"
checkThat "... showing the log's tail" grep -q 'no bottle for googletest google-benchmark' "$work/output"
checkThat "... and naming the whole log" grep -q "the whole log is $tree/build/artifacts/install.log" "$work/output"

onMac brew requireBuildTools
check "set-up: without Homebrew it prints the line that installs what is missing and fails" \
  "1|Missing packages. Install Homebrew (https://brew.sh), then:
  brew install googletest google-benchmark" "$status|$(cat "$work/output")"

onMac xcrun requireBuildTools
check "set-up: without the command line tools it says how to install them and fails" \
  "1|Needs the Xcode command line tools. Install them with:
  xcode-select --install" "$status|$(cat "$work/output")"

onMac - scripts/run
check "run: builds the signed bundle alone and opens it" \
  "0|cmake --preset default
cmake --build build -j3 --target sign_bundle
open build/app/Zandrel.app" "$status|$(cat "$STANDIN_LOG")"

# The drawing program as the README picture runs it, straight, with no X server.
mkdir -p "$tree/build/tools"
cat >"$tree/build/tools/readme_picture" <<'DRAWING'
#!/bin/sh
echo "readme_picture $* with DISPLAY=${DISPLAY:-}" >>"$STANDIN_LOG"
DRAWING
chmod 755 "$tree/build/tools/readme_picture"
onMac - env -u DISPLAY scripts/readme_picture
check "README picture: built alone, and drawn without an X server" \
  "0|cmake --preset default
cmake --build build -j3 --target readme_picture
readme_picture $tree/docs with DISPLAY=" "$status|$(cat "$STANDIN_LOG")"

# The lint in a project of one formatted source, one script (the lint) and one workflow.
(
  cd "$tree"
  printf 'int main() {}\n' >main.cpp
  mkdir -p .github/workflows
  printf 'on: push\njobs: {}\n' >.github/workflows/x.yml
  git init -q . && git add main.cpp scripts/lint .github && git -c user.name=t -c user.email=t@t commit -qm x
)
versionStandIn() { # versionStandIn NAME VERSION-LINE
  printf '#!/bin/sh\necho "%s"\n' "$2" >"$work/bin/$1"
  chmod 755 "$work/bin/$1"
}
onMac clang-format,shellcheck,npm scripts/lint
check "lint on a Mac without its checkers: each part skipped with the line that installs it" \
  "0|Lint: clang-format skipped: clang-format is not installed (brew install clang-format)
Lint: shellcheck skipped: shellcheck is not installed (brew install shellcheck)
Lint: the workflows skipped: npm is not installed (brew install node)" "$status|$(cat "$work/output")"

versionStandIn clang-format "Homebrew clang-format version 17.0.6"
# Homebrew's ShellCheck, logging how it is run.
cat >"$work/bin/shellcheck" <<'SHELLCHECK'
#!/bin/sh
[ "$1" = --version ] && { echo "version: 0.11.0"; exit 0; }
echo "shellcheck $*" >>"$STANDIN_LOG"
SHELLCHECK
chmod 755 "$work/bin/shellcheck"
onMac npm scripts/lint
check "lint with Homebrew's current clang-format and ShellCheck: clang-format skipped, saying why" \
  "0|Lint: clang-format skipped: this is clang-format 17.0.6, and the code is checked with clang-format 14; another major version formats some lines differently
Lint: shellcheck
Lint: the workflows skipped: npm is not installed (brew install node)" "$status|$(cat "$work/output")"
check "... and ShellCheck run over the scripts without its extended analysis" \
  "shellcheck --extended-analysis=false --external-sources scripts/lint" "$(cat "$STANDIN_LOG")"

rm -f "$work/bin/clang-format"
versionStandIn shellcheck "version: 0.8.0"
onMac clang-format,npm scripts/lint
check "lint with a ShellCheck older than the code is checked with: skipped, saying why" \
  "0|Lint: clang-format skipped: clang-format is not installed (brew install clang-format)
Lint: shellcheck skipped: this is shellcheck 0.8.0, and the code is checked with shellcheck 0.9; earlier versions than 0.9 have not been tried on it
Lint: the workflows skipped: npm is not installed (brew install node)" "$status|$(cat "$work/output")"
rm -f "$work/bin/shellcheck"

# Only with the host's own checkers at those versions: a Mac's Homebrew has later ones.
if clang-format --version 2>/dev/null | grep -q 'clang-format version 14\.' &&
  shellcheck --version 2>/dev/null | grep -q '^version: 0\.9\.'; then
  onMac npm scripts/lint
  check "lint with the checkers the code is checked with: both run" \
    "0|Lint: clang-format
Lint: shellcheck
Lint: the workflows skipped: npm is not installed (brew install node)" "$status|$(cat "$work/output")"
fi

showOutput() { echo "--- the last run's output" && cat "$work/output"; }
testDone "macOS branches" showOutput
