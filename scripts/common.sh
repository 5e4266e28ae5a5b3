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

# jobs_for PRESET: how many compilers or tests run at once, DORVAN_JOBS when set. Under the sanitizers a compiler or
# a test's game client takes one to two gigabytes, so there the machine's memory sets the count too: one job per
# three gigabytes, never more than the cores.
jobs_for() {
  if [[ -n "${DORVAN_JOBS:-}" ]]; then
    echo "$DORVAN_JOBS"
    return
  fi
  local cores
  cores=$(nproc)
  if [[ "$1" == sanitize ]]; then
    local gigabytes
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
    local by_memory=$((gigabytes / 3))
    ((by_memory < 1)) && by_memory=1
    ((by_memory < cores)) && cores=$by_memory
  fi
  echo "$cores"
}

build_preset() {
  local preset="$1"
  local dir="$ROOT/build"
  [[ "$preset" == default ]] || dir="$ROOT/build-$preset"
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake --preset "$preset" -S "$ROOT" >/dev/null
  fi
  cmake --build "$dir" --parallel "$(jobs_for "$preset")"
}
