# shellcheck shell=bash
# Shared by scripts/run and scripts/test: makes sure what the build needs is there,
# Debian's packages on Linux, Homebrew's on macOS. Sourced, not run; bash 3.2 (macOS's own) too.

# Everything a Linux build of the app and its tests needs, by Debian package name.
debianPackages=(
  cmake make g++ git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  gnustep-devel gnustep-back0.29 gobjc++ libx11-dev
  xvfb xauth xdotool xclip x11-utils imagemagick fonts-noto-cjk
  clang libclang-rt-14-dev
  util-linux mount procps python3
  clang-format shellcheck librsvg2-bin jq
)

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
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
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
    echo "Installing: ${missing[*]}"
    brew install "${missing[@]}"
  else
    echo "Missing packages. Install Homebrew (https://brew.sh), then:" >&2
    echo "  brew install ${missing[*]}" >&2
    exit 1
  fi
}

requireBuildTools() {
  case "$(uname -s)" in
    Linux)
      requireDebianPackages "${debianPackages[@]}"
      requireNode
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

parallelJobs() { nproc 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2; }
