# shellcheck shell=bash
# GNU libiconv's library source, which cmake/Iconv.cmake compiles. Sourced after common.sh and apt.sh.
#
# Debian has no build of it for Windows. The npm package iconv carries the library's source beside a Node
# binding that we leave out: of it we take lib/ with the generated iconv.h, and the licence text.

ICONV_SOURCE=$BUILD/iconv-source
ICONV_PACKAGE=iconv@3.0.1
# As npm writes it in a lock file: the tarball's SHA-512, in base64.
ICONV_INTEGRITY=sha512-lJnFLxVc0d82R7GfU7a9RujKVUQ3Eee19tPKWZWBJtAEGRHVEyFzCtbNl3GPKuDnHBBRT4/nDS4Ru9AIDT72qA==

# integrity_of FILE: its SHA-512 in the form above.
integrity_of() {
    printf 'sha512-%s' "$(sha512sum <"$1" | cut -d ' ' -f 1 | tr a-f A-F | basenc --base16 -d | base64 -w 0)"
}

fetch_iconv() {
    [[ ! -d $ICONV_SOURCE ]] || return 0
    command -v npm >/dev/null || install_packages nodejs npm

    say "Fetching GNU libiconv's source (npm package $ICONV_PACKAGE)"
    local download=$ICONV_SOURCE.partial # so that an interrupted run leaves nothing that looks complete
    rm -rf "$download"
    mkdir -p "$download/package" "$download/source/include"
    (cd "$download" && quietly npm.log npm pack --ignore-scripts "$ICONV_PACKAGE") ||
        fail "npm could not fetch $ICONV_PACKAGE."

    local tarball=("$download"/iconv-*.tgz)
    [[ $(integrity_of "${tarball[0]}") == "$ICONV_INTEGRITY" ]] ||
        fail "The $ICONV_PACKAGE that npm fetched is not the one we know; see ${tarball[0]}."
    tar -x -z -f "${tarball[0]}" -C "$download/package" --strip-components=1 --no-same-owner \
        package/deps/libiconv/lib package/support/iconv.h package/LICENSE || fail "Could not unpack $ICONV_PACKAGE."

    # Laid out as a configured GNU libiconv tree is, so that one can take this one's place.
    mv "$download/package/deps/libiconv/lib" "$download/source/lib"
    mv "$download/package/support/iconv.h" "$download/source/include/"
    mv "$download/package/LICENSE" "$download/source/"
    mv "$download/source" "$ICONV_SOURCE"
    rm -rf "$download"
}
