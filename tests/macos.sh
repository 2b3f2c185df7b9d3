# shellcheck shell=bash
# Runs a script as a Mac would see it, on any host: `macosPath FOLDER [COMMAND...]` fills FOLDER
# with stand-ins that answer as macOS's own commands do, and with the host's other commands but
# those a Mac does not have (Debian's package tools, Linux's own, its X and GNUstep tools) and the
# COMMANDs named, and prints the PATH that holds just them. Sourced by the shell tests.
#
# The stand-ins: uname (Darwin, arm64; `-p` says arm, as on Apple silicon), sw_vers (macOS
# 14.2.1), sysctl (3 processors), xcrun (the command line tools' clang++), brew (the formulae in
# STANDIN_BREW_FORMULAE, a space-separated list; `brew install` logs to STANDIN_LOG and fails when
# STANDIN_BREW_FAILS is set) and open (logs to STANDIN_LOG). Name one as a COMMAND to leave it
# out: `macosPath "$dir" brew` is a Mac without Homebrew.
#
# And the commands both systems have where macOS's take less than Debian's, in what the scripts
# use: awk is the One True Awk (Debian's original-awk is the code macOS ships), which refuses a
# -v value holding a newline; paste takes only BSD paste's options and needs a file operand (-
# for standard input). The other options the scripts use (sed -n, grep -q/-c/-e/-x/-F,
# ps -A/-o/-p, sort -u/-k, mktemp -d TEMPLATE, tail -n, head -c, xargs -0, env -u, kill -s) are
# ones macOS's commands take too, so the host's stand for them.

# What no Mac has, whatever is installed on it: Debian's package tools, Linux's own commands, the
# X and GNUstep tools.
macosLacks=(apt-get apt dpkg dpkg-query nproc Xvfb xvfb-run xdotool xclip gnustep-config gdnc gpbs
  unshare setxkbmap chrt taskset setsid timeout ionice flock stdbuf)

macosPath() { # macosPath FOLDER [COMMAND...]
  local folder=$1
  shift
  local standIns="$folder/macos-bin" host="$folder/macos-host"
  mkdir -p "$standIns" "$host"
  cat >"$standIns/uname" <<'STANDIN'
#!/bin/sh
[ $# -gt 0 ] || set -- -s
for option in "$@"; do
  case "$option" in
    -s) words="$words Darwin" ;;
    -m) words="$words arm64" ;;
    -p) words="$words arm" ;;
    -r) words="$words 23.2.0" ;;
    -n) words="$words a-mac" ;;
    -a) words="Darwin a-mac 23.2.0 Darwin Kernel Version 23.2.0 arm64" ;;
    *) echo "uname: illegal option -- ${option#-}" >&2; exit 1 ;;
  esac
done
echo ${words# }
STANDIN
  cat >"$standIns/sw_vers" <<'STANDIN'
#!/bin/sh
case "${1:-}" in
  -productName) echo macOS ;;
  -productVersion) echo 14.2.1 ;;
  -buildVersion) echo 23C71 ;;
  *) printf 'ProductName:\t\tmacOS\nProductVersion:\t\t14.2.1\nBuildVersion:\t\t23C71\n' ;;
esac
STANDIN
  cat >"$standIns/sysctl" <<'STANDIN'
#!/bin/sh
[ "$*" = "-n hw.ncpu" ] && { echo 3; exit 0; }
echo "sysctl: unknown oid '$*'" >&2
exit 1
STANDIN
  cat >"$standIns/xcrun" <<'STANDIN'
#!/bin/sh
[ "${1:-}" = --find ] && [ -n "${2:-}" ] && { echo "/Library/Developer/CommandLineTools/usr/bin/$2"; exit 0; }
echo "xcrun: error: unknown arguments: $*" >&2
exit 1
STANDIN
  cat >"$standIns/brew" <<'STANDIN'
#!/bin/sh
case "${1:-}" in
  list)
    [ "${2:-}" = --versions ] || exit 1
    for formula in ${STANDIN_BREW_FORMULAE:-}; do
      [ "$formula" = "$3" ] && { echo "$3 1.0"; exit 0; }
    done
    exit 1
    ;;
  install)
    shift
    echo "brew install $*" >>"$STANDIN_LOG"
    [ -z "${STANDIN_BREW_FAILS:-}" ] || { echo "Error: stand-in: no bottle for $*"; exit 1; }
    echo "==> Pouring $*"
    ;;
  --prefix) echo /opt/homebrew ;;
  *) echo "Error: stand-in brew: unknown command $*" >&2; exit 1 ;;
esac
STANDIN
  cat >"$standIns/open" <<'STANDIN'
#!/bin/sh
echo "open $*" >>"$STANDIN_LOG"
STANDIN
  local hostPaste
  hostPaste=$(command -v paste)
  cat >"$standIns/paste" <<STANDIN
#!/bin/sh
# BSD paste: -s and -d LIST only, and at least one file operand.
usage() { echo "usage: paste [-s] [-d delimiters] file ..." >&2; exit 1; }
files=0
skip=""
for word in "\$@"; do
  if [ -n "\$skip" ]; then skip=""; continue; fi
  case "\$word" in
    -) files=\$((files + 1)) ;;
    -s | -sd?* | -d?* ) ;;
    -d | -sd) skip=yes ;;
    --*) usage ;;
    -*) echo "paste: illegal option -- \${word#-}" >&2; usage ;;
    *) files=\$((files + 1)) ;;
  esac
done
[ "\$files" -gt 0 ] || usage
exec "$hostPaste" "\$@"
STANDIN
  chmod 755 "$standIns"/*
  local oneTrueAwk
  oneTrueAwk=$(command -v original-awk) || { echo "macosPath: original-awk is not installed" >&2; return 1; }
  ln -s "$oneTrueAwk" "$standIns/awk"
  local left
  for left in "$@"; do
    rm -f "$standIns/$left"
  done
  # The host's commands, the first of each name on PATH, but those a Mac lacks and those left out.
  perl -e '
    my ($standIns, $host, @lacking) = @ARGV;
    my %lacking = map { $_ => 1 } @lacking;
    for my $directory (split /:/, $ENV{PATH}) {
      opendir(my $folder, $directory) or next;
      for my $name (readdir $folder) {
        my $path = "$directory/$name";
        next if $lacking{$name} || -d $path || !-x $path;
        next if -e "$standIns/$name" || -l "$host/$name";
        symlink($path, "$host/$name") or die "$host/$name: $!";
      }
    }' "$standIns" "$host" "${macosLacks[@]}" "$@"
  echo "$standIns:$host"
}
