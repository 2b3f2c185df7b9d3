#!/usr/bin/env bash
# A run as root through sudo in a user's checkout leaves the build folders that user's; and a user
# whose build folders hold another user's files is told in one line what to do, before anything
# fails on them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$here/../checks.sh"
[ "$(id -u)" -eq 0 ] || skipTest "acting as root and as another user needs root"
requireCommands setpriv
scratchFolder build-folders
chmod 755 "$work"

# A checkout of the user `nobody`, in which root has built.
user=$(id -u nobody) group=$(id -g nobody)
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/build/artifacts" "$tree/build-sanitize/x"
cp "$top/scripts/setup.sh" "$tree/scripts/"
touch "$tree/build/artifacts/junit.xml" "$tree/build-sanitize/x/y.o"
chown -R "$user:$group" "$tree"
chown -R root:root "$tree/build/artifacts" "$tree/build-sanitize/x"
asUser() { (cd "$tree" && setpriv --reuid="$user" --regid="$group" --clear-groups bash -c "$1"); }

status=0
asUser 'source scripts/setup.sh && requireOwnBuildFolders' >"$work/output" 2>&1 || status=$?
check "the user's run stops at once, in one line saying what to do" \
  "1|The build folders hold files of another user (build/artifacts, say), left by a run as root; make them yours with: sudo chown -R nobody build build-sanitize" \
  "$status|$(cat "$work/output")"

(cd "$tree" && SUDO_UID=$user SUDO_GID=$group bash -c 'source scripts/setup.sh && returnBuildFoldersToSudoUser')
check "after a sudo run, every file of the build folders is the user's" "" \
  "$(find "$tree/build" "$tree/build-sanitize" ! -user "$user" -print)"
status=0
asUser 'source scripts/setup.sh && requireOwnBuildFolders && rm -rf build build-sanitize' >"$work/output" 2>&1 || status=$?
check "... so the user's own run clears them" "0||" \
  "$status|$(cat "$work/output")|$(find "$tree" -maxdepth 1 -name 'build*')"

testDone "build folders"
