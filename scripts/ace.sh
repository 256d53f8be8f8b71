# shellcheck shell=bash
# ACE's source, which cmake/Ace.cmake compiles. Sourced after common.sh and apt.sh.

ACE_SOURCE=$BUILD/ace-source

fetch_ace() {
    [[ ! -d $ACE_SOURCE ]] || return 0

    say "Fetching ACE's source from Debian"
    local download=$ACE_SOURCE.partial # so that an interrupted run leaves nothing that looks complete
    rm -rf "$download"
    mkdir -p "$download/source"
    fetch_from_debian "$download" deb-src bookworm source --download-only ace
    tar -x -f "$download"/ace_*.orig.tar.* -C "$download/source" --strip-components=1 --no-same-owner \
        --wildcards --no-wildcards-match-slash '*/ace' '*/COPYING' || fail "Could not unpack ACE."
    mv "$download/source" "$ACE_SOURCE"
    rm -rf "$download"
}
