# shellcheck shell=bash
# Getting things from Debian. Sourced after common.sh.

as_root() {
    if [[ $EUID -eq 0 ]]; then
        "$@"
    else
        command -v sudo >/dev/null || fail "Installing packages needs root or sudo: $*"
        sudo "$@"
    fi
}

update_package_lists() {
    mkdir -p "$BUILD"
    # One unreachable third-party source must not stop us; what matters shows up in the next step.
    quietly "$BUILD/apt.log" as_root apt-get update || true
}

# install_packages NAME...: installs those that are missing.
install_packages() {
    local name missing=()
    command -v dpkg-query >/dev/null || fail "These scripts need Debian 12. Elsewhere, use the CMake presets."
    for name; do
        [[ $(dpkg-query --show --showformat '${db:Status-Status}' "$name" 2>/dev/null) == installed ]] ||
            missing+=("$name")
    done
    [[ ${#missing[@]} -gt 0 ]] || return 0

    say "Installing ${missing[*]} (this can take a few minutes)"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    update_package_lists
    quietly "$BUILD/apt.log" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" ||
        fail "Could not install ${missing[*]}."
}

debian_mirror() {
    # shellcheck disable=SC2016 # apt expands it
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p
}

# fetch_from_debian FOLDER TYPE SUITE ARGUMENT...
# Runs apt-get in FOLDER against one suite of the machine's mirror, leaving the system's lists alone.
# TYPE is deb or deb-src.
fetch_from_debian() {
    local folder=$1 type=$2 suite=$3
    shift 3
    [[ -n $(debian_mirror) ]] || update_package_lists
    [[ -n $(debian_mirror) ]] || fail "apt knows no Debian mirror."

    local apt=$folder/apt
    mkdir -p "$apt/lists/partial" "$apt/none"
    echo "$type [arch=$(dpkg --print-architecture) signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "$(debian_mirror) $suite main" >"$apt/sources.list"
    local options=(
        -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
        -o "Dir::State::Lists=$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
        -o Acquire::Languages=none -o Acquire::Retries=3
    )
    (
        cd "$folder" &&
            quietly "$apt/log" apt-get "${options[@]}" update &&
            quietly "$apt/log" apt-get "${options[@]}" "$@"
    ) || fail "Could not run apt-get $* against Debian's $suite."
    rm -rf "$apt"
}
