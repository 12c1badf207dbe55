# What ./play and ./check share. Source it with $root set to the top of the repository.

# install_packages SECTION: installs what is missing of the common packages and of that section's.
install_packages() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what scripts/packages.txt lists." >&2
        return
    fi
    for package in $(awk -v wanted="[$1]" '/^\[/ { skip = $0 != wanted; next } !skip && /^[a-z]/' \
        "$root/scripts/packages.txt"); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" = 0 ]; then
        echo "Installing the Debian packages that are missing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing the Debian packages that are missing, through sudo: ${missing[*]}"
        sudo=(sudo)
    else
        echo "Burrow needs Debian packages that only root can install. As root, run:" >&2
        echo "apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    if ! "${sudo[@]}" apt-get update -qq ||
        ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; then
        echo "The Debian packages could not be installed. As root, run:" >&2
        echo "apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET FOLDER [TARGET...]: builds what has changed, with as many jobs at once as
# CMAKE_BUILD_PARALLEL_LEVEL says, or ninja's own choice.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$folder" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} "$@"
}
