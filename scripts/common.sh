# Shared by the scripts: sets $root, installs packages, builds. JOBS=N runs at most N compilers or tests at once.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The lines of these sections of packages.txt that hold for this release: those for all, and those marked with it.
listed() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_ID:-}")
    awk -v sections=" $* " -v mark="$release:" '
        /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        !on || /^(#|$)/ { next }
        $1 == mark { print $2 }
        $1 !~ /:$/ { print $1 }' "$root/scripts/packages.txt"
}

# The version of Clang's tools for this release, as packages.txt gives it.
llvm_version() {
    local version
    version=$(listed llvm)
    if [ -z "$version" ]; then
        echo "scripts/packages.txt names no version of Clang for this release: add one to its [llvm] section." >&2
        exit 1
    fi
    echo "$version"
}

# need_packages SECTION...: installs what is missing of these sections of packages.txt.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local wanted installed missing sudo=()
    wanted=$(listed "$@" | sort -u)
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
    ninja -C "$root/build/$preset" ${JOBS:+-j "$JOBS"} "$@" >&2
}
