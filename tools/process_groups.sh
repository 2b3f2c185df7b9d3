# shellcheck shell=bash
# Process groups, for the commands and the tests that start work they must be able to end: start
# a command in a group of its own; ask whether groups or processes still run; find the groups and
# processes of everything some groups started, and the processes that left the tree (daemons in
# sessions of their own), by a mark in their environment; and end all of it. Sourced; bash 3.2
# (macOS's) too.

source "${BASH_SOURCE[0]%/*}/wait_until.sh"

# Starts COMMAND in the background in a process group of its own, its standard input /dev/null and
# its output appended to LOG (or left on the screen for -), and sets `started` to its process id,
# which is also its group's.
startInGroup() { # startInGroup LOG COMMAND [ARGUMENT...]
  local log=$1
  shift
  set -m
  if [ "$log" = - ]; then
    "$@" </dev/null &
  else
    "$@" </dev/null >>"$log" 2>&1 &
  fi
  # shellcheck disable=SC2034 # what the caller reads
  started=$!
  set +m
}

# Whether a process of any of the groups GROUP, or any of the processes PID after `--`, still
# runs; a zombie has ended, only its parent's wait is left.
anyRunning() { # anyRunning [GROUP...] [-- PID...]
  local groups="" pids="" word into=groups
  # Split on every blank, newlines among them, so that each awk value below is one line: macOS's
  # awk refuses a -v value that holds a newline.
  # shellcheck disable=SC2048 # one word a group or process
  for word in $*; do
    if [ "$word" = -- ]; then
      into=pids
    elif [ "$into" = groups ]; then
      groups="$groups $word"
    else
      pids="$pids $word"
    fi
  done
  ps -A -o pid=,pgid=,stat= | awk -v groups="$groups" -v pids="$pids" '
    BEGIN {
      count = split(groups, group, " "); for (i = 1; i <= count; i++) inGroups[group[i]] = 1
      count = split(pids, pid, " "); for (i = 1; i <= count; i++) inPids[pid[i]] = 1
    }
    $3 !~ /^Z/ && (($2 in inGroups) || ($1 in inPids)) {found = 1} END {exit !found}'
}

# The process groups of GROUPs and of everything their processes started, down the whole tree, a
# line each: the tests' programs start groups of their own. The caller's own group is never
# among them.
treeGroups() { # treeGroups [GROUP...]
  local roots
  # shellcheck disable=SC2048,SC2086,SC2116 # on one line, for macOS's awk, as in anyRunning
  roots=$(echo $*)
  ps -A -o pid=,ppid=,pgid= | awk -v roots="$roots" -v own="$(ps -o pgid= -p $$)" '
    BEGIN { count = split(roots, root, " "); for (i = 1; i <= count; i++) { inTree[root[i]] = 1; print root[i] } }
    { pid[NR] = $1; parent[NR] = $2; group[NR] = $3 }
    END {
      for (grown = 1; grown;) {
        grown = 0
        for (i = 1; i <= NR; i++)
          if (!(pid[i] in inTree) && (parent[i] in inTree)) { inTree[pid[i]] = 1; grown = 1 }
      }
      for (i = 1; i <= NR; i++)
        if ((pid[i] in inTree) && group[i] != own + 0) print group[i]
    }' | sort -u
}

# The processes of the groups GROUPs and of every group they started, a line each.
treeProcesses() { # treeProcesses [GROUP...]
  local groups
  groups=$(treeGroups "$@" | paste -sd' ' -)
  ps -A -o pid=,pgid= | awk -v groups="$groups" '
    BEGIN { count = split(groups, group, " "); for (i = 1; i <= count; i++) inGroups[group[i]] = 1 }
    $2 in inGroups {print $1}'
}

# The processes, but the caller, whose environment as they were started names FOLDER or a path
# inside it in NAME, a line each: what a run's programs started that left its tree (daemons in
# sessions of their own among them), a run's temporary folder being handed down to all it starts,
# and nested in the folders of the runs they start in turn. Linux's /proc has them; elsewhere
# none are found.
markedProcesses() { # markedProcesses NAME=FOLDER
  [ -d /proc/self ] || return 0
  perl -e '
    my ($name, $folder) = split /=/, $ARGV[0], 2;
    my $own = $ARGV[1];
    for my $environ (glob "/proc/[0-9]*/environ") {
      my ($pid) = $environ =~ m{/proc/(\d+)/};
      next if $pid == $own || $pid == $$;
      open(my $file, "<", $environ) or next;
      local $/;
      my $text = <$file>;
      next unless defined $text;
      for (split /\0/, $text) {
        my ($key, $value) = split /=/, $_, 2;
        next unless defined $value && $key eq $name;
        print "$pid\n" if $value eq $folder || index($value, "$folder/") == 0;
      }
    }' "$1" "$$"
}

# How endProcesses ends what it found, step after step: the signal it sends, and how long it then
# waits for all of it to be gone before the next step. TERM first, so the tests' own cleanup can
# run; then KILL, twice, for what moved meanwhile.
endingSteps=("TERM 5" "KILL 1" "KILL 1")

# Ends the groups GROUP, every group they started and the processes marked MARK (NAME=FOLDER, as
# markedProcesses finds them, or - for none). First everything is stopped, group after group until
# no new one shows up, so nothing starts anything more or leaves the tree (a process whose parent
# has ended is no longer found under it); then the endingSteps. Waits for the GROUPs the caller
# started.
endProcesses() { # endProcesses MARK [GROUP...]
  local mark=$1
  shift
  local group pid found="" more marked="" step signal seconds
  # shellcheck disable=SC2086 # one word a group
  while more=$(treeGroups "$@" $found) && [ "$more" != "$found" ]; do
    found=$more
    for group in $found; do
      kill -s STOP -- "-$group" 2>/dev/null || true
    done
  done
  [ "$mark" = - ] || marked=$(markedProcesses "$mark")
  for pid in $marked; do
    kill -s STOP "$pid" 2>/dev/null || true
  done
  for step in "${endingSteps[@]}"; do
    signal=${step% *} seconds=${step#* }
    # shellcheck disable=SC2086 # one word a group
    found=$(treeGroups "$@" $found)
    [ "$mark" = - ] || marked=$(markedProcesses "$mark")
    for group in $found; do
      kill -s "$signal" -- "-$group" 2>/dev/null || true
      kill -s CONT -- "-$group" 2>/dev/null || true
    done
    for pid in $marked; do
      kill -s "$signal" "$pid" 2>/dev/null || true
      kill -s CONT "$pid" 2>/dev/null || true
    done
    # shellcheck disable=SC2086 # one word a group, a process
    waitUntil "$seconds" noneRunning $found -- $marked || true
  done
  for group in "$@"; do
    wait "$group" 2>/dev/null || true
  done
}
noneRunning() { ! anyRunning "$@"; }
