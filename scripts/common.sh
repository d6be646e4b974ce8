# Shared by the scripts in this folder: finds the project, installs what is missing and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build ccache mold pkg-config libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
    libbullet-dev voro++-dev libfreetype-dev libharfbuzz-dev libicu-dev fonts-open-sans fonts-noto-cjk librsvg2-bin
    libopenal-dev libstb-dev libglm-dev nlohmann-json3-dev zlib1g-dev libfmt-dev libspdlog-dev libcli11-dev tzdata
    libfontconfig-dev libgtest-dev libbenchmark-dev libx11-dev)
test_packages=(clang clang-format xvfb xauth xdotool appstream desktop-file-utils)

install_missing() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    # Nothing that is installed may go to make room.
    local removed
    removed=$(apt-get install -s --no-install-recommends "${missing[@]}" | sed -n 's/^Remv \([^ ]*\).*/\1/p')
    if [[ $removed ]]; then
        echo "Installing these would remove: $removed" >&2
        return 1
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    ninja -C "build/$1" -j "$(nproc)" "${@:2}"
)

source_files() {
    find "$root"/{src,tests,tools} -name '*.cpp' -print0 -o -name '*.h' -print0
}
