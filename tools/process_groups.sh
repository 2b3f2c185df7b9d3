# shellcheck shell=bash
# shellcheck disable=SC2317 # callers reach endProcesses's helpers from their traps
# Process groups, for the commands and the tests that start work they must be able to end: start
# a command in a group of its own, ask whether groups or processes still run, find the groups and
# processes of everything some groups started, and end all of it, with the processes that left the tree
# (daemons in sessions of their own) found by a mark in their environment; and whether the idle
# scheduling priority a run gives its other work can be undone. Sourced; bash 3.2 (macOS's) too.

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

# Whether a process of any of the groups GROUPS (a space-separated list) or any of the processes
# PID still runs; a zombie has ended, only its parent's wait is left.
anyRunning() { # anyRunning GROUPS [PID...]
  local groups=$1
  shift
  ps -A -o pid=,pgid=,stat= | awk -v groups="$groups" -v pids="$*" '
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
  ps -A -o pid=,ppid=,pgid= | awk -v roots="$*" -v own="$(ps -o pgid= -p $$)" '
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

# Ends the groups GROUP, every group they started and the processes marked MARK (NAME=FOLDER, as
# markedProcesses finds them, or - for none). First everything is stopped, group after group until no new one shows up, so nothing
# starts anything more or leaves the tree (a process whose parent has ended is no longer found
# under it). Then TERM, so the tests' own cleanup can run, and KILL after up to 5 s, twice, for
# what moved meanwhile. Waits for the GROUPs the caller started.
endProcesses() { # endProcesses MARK [GROUP...]
  local mark=$1
  shift
  local group pid signal found="" more marked="" waits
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
  for signal in TERM KILL KILL; do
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
    [ "$signal" = TERM ] && waits=50 || waits=5
    for _ in $(seq "$waits"); do
      # shellcheck disable=SC2086 # one word a process
      anyRunning "$found" $marked || break
      sleep 0.1
    done
  done
  for group in "$@"; do
    wait "$group" 2>/dev/null || true
  done
}

# Whether this shell may put a process at the idle scheduling priority (SCHED_IDLE) and give it
# the normal one back, as root may with Linux's chrt; without chrt it may not. It tries on a
# process of its own, ended with KILL: until that fork of this shell has become `sleep` it still
# runs this shell's traps, and a TERM there would run the caller's (an EXIT trap that ends the
# caller's work and removes its folders, say) in the fork, beside the caller.
idlePriorityRestorable() {
  command -v chrt >/dev/null || return 1
  local trial restorable=1
  sleep 5 &
  trial=$!
  if chrt --idle -p 0 "$trial" >/dev/null 2>&1 && chrt --other -p 0 "$trial" >/dev/null 2>&1; then
    restorable=0
  fi
  kill -KILL "$trial" 2>/dev/null || true
  wait "$trial" 2>/dev/null || true
  return "$restorable"
}
