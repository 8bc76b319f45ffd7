# shellcheck shell=bash
# What ./play and ./test share. It expects to be in the project's top folder.

# Installs those of the packages in packages.txt that are not there yet.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local missing
    mapfile -t missing < <(comm -23 <(wanted_packages | sort -u) <(installed_packages | sort -u))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

wanted_packages() {
    awk '$1 ~ /^[^#]/ { print $1 }' packages.txt
}

installed_packages() {
    dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }'
}

# Builds a CMake preset. Once it is configured, Ninja notices by itself when that must be done again.
build() {
    local preset=$1 folder=build
    [[ $preset == release ]] || folder=build/$preset
    if [[ ! $folder/build.ninja -nt CMakePresets.json ]]; then
        cmake --preset "$preset"
        touch "$folder/build.ninja"
    fi
    cmake --build --preset "$preset"
}
