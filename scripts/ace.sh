# shellcheck shell=bash
# ACE's source, which cmake/Ace.cmake compiles and mends. Sourced after common.sh and apt.sh.

# The one version that we build with: cmake/ace/ holds our patches to it, and cmake/Ace.cmake checks for it.
ACE_DEBIAN_VERSION=7.0.8+dfsg-2
ACE_SOURCE=$BUILD/ace-source
ACE_STAMP=$ACE_SOURCE/debian-version

fetch_ace() {
    install_packages patch # for cmake/Ace.cmake, which mends ACE with it
    if [[ -d $ACE_SOURCE ]]; then
        # A folder fetched before the stamp was written is judged by cmake/Ace.cmake alone.
        local found=$ACE_DEBIAN_VERSION
        [[ ! -f $ACE_STAMP ]] || found=$(<"$ACE_STAMP")
        [[ $found == "$ACE_DEBIAN_VERSION" ]] ||
            fail "$ACE_SOURCE holds Debian's ACE $found, but this tree builds with $ACE_DEBIAN_VERSION." \
                "Remove that folder, and the next build fetches the right one."
        return 0
    fi

    say "Fetching ACE $ACE_DEBIAN_VERSION's source from Debian"
    local download=$ACE_SOURCE.partial # so that an interrupted run leaves nothing that looks complete
    rm -rf "$download"
    mkdir -p "$download/source"
    # Asking for the version makes apt refuse any other, and check what it downloads against Debian's signature.
    (fetch_from_debian "$download" deb-src bookworm source --download-only "ace=$ACE_DEBIAN_VERSION") ||
        fail "Could not fetch ACE $ACE_DEBIAN_VERSION, the one version that this tree builds with (see above)." \
            "Should Debian's bookworm no longer offer it, moving to another means checking that the patches" \
            "in cmake/ace/ still apply and still hold."
    tar -x -f "$download/ace_${ACE_DEBIAN_VERSION%-*}.orig.tar.gz" -C "$download/source" --strip-components=1 \
        --no-same-owner --wildcards --no-wildcards-match-slash '*/ace' '*/COPYING' || fail "Could not unpack ACE."
    echo "$ACE_DEBIAN_VERSION" >"$download/source/debian-version"
    mv "$download/source" "$ACE_SOURCE"
    rm -rf "$download"
}
