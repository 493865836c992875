# Shared by ./run, ./test and .ci/run, which source it from the repository's root. Everything it prints goes to
# standard error, so that standard output is the game's or the tests' own.

# Installs those of the packages named, or else of packages.txt, that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself if the build fails." >&2
        return
    fi

    local package missing=() as_root=()
    for package in ${@:-$(sed 's/#.*//' packages.txt)}; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "About to install: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install those packages as root, then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2 </dev/null || echo "Going on with the package lists at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# One job a core, but no more than the memory holds: a compiler takes up to a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET DIRECTORY [TARGET...]
build() {
    local preset=$1 directory=$2
    shift 2
    # A build folder that was copied or moved here still names its old place.
    if [[ -f $directory/CMakeCache.txt ]] && ! grep -qxF -e "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$directory/CMakeCache.txt"; then
        rm -rf "$directory"
    fi
    cmake --preset "$preset" -B "$directory" --log-level=WARNING -DLUREWICK_WERROR="${LUREWICK_WERROR:-OFF}" >/dev/null
    cmake --build "$directory" --parallel "$(job_count)" --target "${@:-all}" >&2 </dev/null
}
