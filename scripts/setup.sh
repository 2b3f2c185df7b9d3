# shellcheck shell=bash
# What the commands need before they build: Debian's packages on Linux, Homebrew's on macOS,
# installed when missing, and the way the commands keep a long step's output in a log. Sourced,
# not run; bash 3.2 (macOS's own) too.

# Everything a Linux build of the app and its tests needs, by Debian package name.
debianPackages=(
  cmake make g++ git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  gnustep-devel gnustep-back0.29 gobjc++ libx11-dev
  xvfb xauth xdotool xclip x11-utils x11-xkb-utils x11-xserver-utils imagemagick fonts-noto-cjk fontconfig
  clang libclang-rt-14-dev
  util-linux mount procps python3
  clang-format shellcheck librsvg2-bin jq original-awk
)

# Where the package manager's output goes: kept, and shown only when installing fails.
installLog=build/artifacts/install.log

# Runs COMMAND with its output kept in LOG, a full path; when it fails, shows the log's tail, says
# that WHAT failed, names the whole log and stops. For the commands' long steps (installing,
# building, drawing), whose output matters only when they fail.
runLogged() { # runLogged WHAT LOG COMMAND [ARGUMENT...]
  local what=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  if ! "$@" >"$log" 2>&1 </dev/null; then
    tail -n 20 "$log" >&2
    echo "$what failed; the whole log is $log" >&2
    exit 1
  fi
}

# Installs the missing packages with apt-get when run as root; otherwise prints the line that
# would install them and stops.
requireDebianPackages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing from Debian: ${missing[*]} (apt-get's output: $PWD/$installLog)"
    # shellcheck disable=SC2016 # the inner sh expands it
    runLogged "Installing ${missing[*]}" "$PWD/$installLog" sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"' \
      sh "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    echo "(or run this command as root, which installs them itself)" >&2
    exit 1
  fi
}

# Node.js and npm for the workflow lint; Debian's own when there are none. A Node.js installed
# some other way is used as it is.
requireNode() {
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    requireDebianPackages nodejs npm
  fi
}

# What the build and the tests need on macOS beyond the Xcode command line tools, by Homebrew
# formula; installed with brew when it is there, else the line that would install them is printed.
homebrewPackages=(cmake googletest google-benchmark)

requireHomebrewPackages() {
  local missing=() package
  for package in "$@"; do
    if [ "$package" = cmake ] && command -v cmake >/dev/null; then
      continue
    fi
    if ! command -v brew >/dev/null || ! brew list --versions "$package" >/dev/null 2>&1; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if command -v brew >/dev/null; then
    echo "Installing with Homebrew: ${missing[*]} (its output: $PWD/$installLog)"
    runLogged "Installing ${missing[*]}" "$PWD/$installLog" brew install "${missing[@]}"
  else
    echo "Missing packages. Install Homebrew (https://brew.sh), then:" >&2
    echo "  brew install ${missing[*]}" >&2
    exit 1
  fi
}

# The fonts the window is drawn in, as fontconfig finds them; their cache is rebuilt once when
# it lists none of them.
requireGnustepFonts() {
  source tools/gnustep_fonts.sh
  [ -z "$(missingGnustepFonts)" ] || fc-cache -f >/dev/null 2>&1 || true
  local missing
  missing=$(missingGnustepFonts)
  [ -z "$missing" ] && return 0
  echo "fontconfig finds no font named: $(echo "$missing" | paste -sd, -)." >&2
  echo "GNUstep draws the window in them; they come with Debian's fonts-noto-cjk:" >&2
  echo "  sudo apt-get install --reinstall -y fonts-noto-cjk && fc-cache -f" >&2
  exit 1
}

requireBuildTools() {
  case "$(uname -s)" in
    Linux)
      requireDebianPackages "${debianPackages[@]}"
      requireNode
      requireGnustepFonts
      ;;
    Darwin)
      if ! xcrun --find clang++ >/dev/null 2>&1; then
        echo "Needs the Xcode command line tools. Install them with:" >&2
        echo "  xcode-select --install" >&2
        exit 1
      fi
      requireHomebrewPackages "${homebrewPackages[@]}"
      ;;
  esac
}

# The build folders of the checkout (build, build-sanitize, build-fuzz) that exist.
buildFolders() {
  local folder
  for folder in build build-*; do
    [ ! -d "$folder" ] || echo "$folder"
  done
}

# Stops in one line, with what to do, when a build folder holds files of another user, which
# this one cannot clear: what a run as root left behind (a sudo run from before this rule).
requireOwnBuildFolders() {
  [ "$(id -u)" -ne 0 ] || return 0
  local folders foreign
  folders=$(buildFolders)
  [ -n "$folders" ] || return 0
  # shellcheck disable=SC2086 # one word a folder
  foreign=$(find $folders ! -user "$(id -u)" -print 2>/dev/null | head -n 1 || true)
  [ -z "$foreign" ] && return 0
  # shellcheck disable=SC2086,SC2116 # the folders on one line, a word each
  echo "The build folders hold files of another user ($foreign, say), left by a run as root; make them yours with: sudo chown -R $(id -un) $(echo $folders)" >&2
  exit 1
}

# After a run as root through sudo in a user's checkout, gives what it built to that user, so
# that the user's own next run can clear and rebuild it.
returnBuildFoldersToSudoUser() {
  [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ] && [ "$SUDO_UID" != 0 ] || return 0
  local folder
  for folder in $(buildFolders); do
    chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$folder" 2>/dev/null || true
  done
}

parallelJobs() { nproc 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2; }
