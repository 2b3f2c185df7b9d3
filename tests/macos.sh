# shellcheck shell=bash
# Runs a script as a Mac would see it, on any host: `macosPath FOLDER [COMMAND...]` fills FOLDER
# with stand-ins that answer as macOS's own commands do, and with the host's other commands but
# those a Mac does not have (Debian's package tools, Linux's own, its X and GNUstep tools) and the
# COMMANDs named, and prints the PATH that holds just them. Sourced by the shell tests.
#
# The stand-ins: uname (Darwin, arm64), sw_vers (macOS 14.2.1), sysctl (3 processors), xcrun (the
# command line tools' clang++), brew (the formulae in STANDIN_BREW_FORMULAE, a space-separated
# list; `brew install` logs to STANDIN_LOG and fails when STANDIN_BREW_FAILS is set) and open
# (logs to STANDIN_LOG). Name one as a COMMAND to leave it out: `macosPath "$dir" brew` is a Mac
# without Homebrew.

# What no Mac has, whatever is installed on it.
macosLacks=(apt-get apt dpkg dpkg-query nproc Xvfb xvfb-run xdotool xclip gnustep-config gdnc gpbs
  unshare setxkbmap chrt taskset setsid)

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
    -m | -p) words="$words arm64" ;;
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
  chmod 755 "$standIns"/*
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
