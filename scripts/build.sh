# What ./play and ./check share: installing the missing packages and building. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$*" >&2
  exit 1
}

install_packages() {
  command -v dpkg-query >/dev/null || return 0 # On another system the packages are the reader's to install.
  local wanted installed missing as_root=()
  wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  echo "Installing with apt-get${as_root:+, through sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "The packages in packages.txt could not be installed."
}

# build PRESET [TARGET...]: brings the targets up to date, and leaves the folder of the programs in $bin.
build() {
  local preset=$1 folder=$root/build/$1
  shift
  install_packages
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING ||
    fail "The build could not be configured."
  ninja -C "$folder" "$@" || fail "The build failed."
  bin=$folder/bin
}
