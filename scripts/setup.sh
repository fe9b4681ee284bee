# shellcheck shell=bash
# What ./play and ./check share. Sourced with $root set to the repository's top.

fail() {
  echo "morvath: $*" >&2
  exit 1
}

# install_packages play|check
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(awk -v all="$1" '$0 == "[check]" && all != "check" { exit } /^[a-z]/' "$root/scripts/packages.txt")

  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. If the build fails, install your system's counterparts of: ${wanted//$'\n'/ }" >&2
    return
  fi
  for package in $wanted; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2 || echo "The package lists could not be refreshed; trying the old ones." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
    fail "could not install: ${missing[*]}"
}

# build <preset>
build() {
  (
    cd "$root" || exit
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING || exit
    cmake --build --preset "$1"
  ) >&2 || fail "the $1 build failed"
}
