# Shared by the scripts: sets $root, installs packages, builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need_packages SECTION...: installs what is missing of these sections of packages.txt.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local wanted installed missing sudo=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        on && /^[a-z]/' "$root/scripts/packages.txt" | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2
    ninja -C "$root/build/$preset" "$@" >&2
}
