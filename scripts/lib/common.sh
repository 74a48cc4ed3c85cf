# Shared by the scripts; source it.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# PRESET=asan or PRESET=tsan selects another build of CMakePresets.json.
preset=${PRESET:-default}
build=$root/build
[[ $preset == default ]] || build+=-$preset

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi

    local missing
    mapfile -t missing < <(comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# Installs what scripts/packages.txt lists, and with "windows" also scripts/packages-windows.txt.
install_project_packages() {
    local lists=("$root/scripts/packages.txt") packages
    [[ ${1:-} != windows ]] || lists+=("$root/scripts/packages-windows.txt")
    mapfile -t packages < <(sed -E '/^(#|$)/d' "${lists[@]}")
    install_packages "${packages[@]}"
}
