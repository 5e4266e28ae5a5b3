# Shared by ./run and ./test: installs what is missing, then configures and builds one preset.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# install_packages [LIST]: the packages of LIST (default scripts/packages.txt) that are not installed yet.
install_packages() {
  local list="${1:-$ROOT/scripts/packages.txt}"
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
  done <"$list"
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
  local preset="$1"
  local dir="$ROOT/build"
  [[ "$preset" == default ]] || dir="$ROOT/build-$preset"
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake --preset "$preset" -S "$ROOT" >/dev/null
  fi
  cmake --build "$dir" --parallel "${DORVAN_JOBS:-$(nproc)}"
}
