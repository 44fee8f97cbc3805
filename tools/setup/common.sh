# What run.sh, test.sh and CI share. Source it from the root of the repository.

say() { printf '==> %s\n' "$*"; }
fail() { printf 'kesharo: %s\n' "$*" >&2; exit 1; }

# install_packages game|all: installs what is missing from the package list.
install_packages() {
  local last='$' missing=() package
  [[ $1 == game ]] && last='/^\[test\]/'
  command -v dpkg-query >/dev/null || fail "this needs Debian 12; the packages are listed in tools/setup/packages.txt."
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in $(sed -n "1,${last}p" tools/setup/packages.txt | grep '^[a-z]'); do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "please install these packages as root: ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building build/$preset (the first time takes several minutes)"
  mkdir -p build
  # Two players may start at the same moment.
  (
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null || exit
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
  ) 9>"build/$preset.lock"
}

is_listening() { (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
