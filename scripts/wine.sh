# shellcheck shell=bash
# A private Wine, with its own prefix and display, for as long as the calling script runs.
# Sourced after common.sh and apt.sh.

WINE_HOME=$BUILD/wine
WINE_LIB=/usr/lib/wine

# Some kernels cannot run 32-bit code. There Wine's loader runs under QEMU, and so do its child
# processes: Wine starts them through the wine-preloader beside the loader, which is ours.
make_emulated_loader() {
    local tree=$WINE_HOME/emulated
    [[ ! -x $tree/lib/wine/wine-preloader ]] || return 0

    say "This machine cannot run 32-bit code: fetching QEMU to run it"
    rm -rf "$tree"
    mkdir -p "$tree/lib/wine"
    # Debian 12's own QEMU crashes in wineboot. Debian 13's is one static file.
    fetch_from_debian "$tree" deb trixie download qemu-user
    dpkg-deb --fsys-tarfile "$tree"/qemu-user_*.deb | tar -x -C "$tree" --strip-components=3 ./usr/bin/qemu-i386
    rm "$tree"/qemu-user_*.deb

    cp "$WINE_LIB/wine" "$tree/lib/wine/wine" # a link would lead Wine back to its own folder
    ln -s "$WINE_LIB/wineserver64" "$tree/lib/wine/wineserver"
    ln -s "$WINE_LIB/../i386-linux-gnu" "$tree/lib/i386-linux-gnu"
    ln -s "$WINE_LIB/../../share" "$tree/share"
    # shellcheck disable=SC2016 # for the script to expand
    printf '#!/bin/sh\nexec "${0%%/*}/../../qemu-i386" "$@"\n' >"$tree/lib/wine/wine-preloader"
    chmod +x "$tree/lib/wine/wine-preloader"
}

start_display() {
    local number pipe=$WINE_HOME/display
    rm -f "$pipe"
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$pipe" >"$WINE_HOME/display.log" 2>&1 &
    DISPLAY_PID=$!
    read -r -t 60 number <"$pipe" || fail "The virtual display did not start; see $WINE_HOME/display.log."
    export DISPLAY=:$number
}

stop_wine() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w || true
    if [[ -n ${DISPLAY_PID-} ]]; then
        kill "$DISPLAY_PID" 2>/dev/null || true
        wait "$DISPLAY_PID" || true
    fi
}

start_wine() {
    install_packages wine32:i386 wine64 xvfb
    mkdir -p "$WINE_HOME/prefix"

    export WINEPREFIX=$WINE_HOME/prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    # With the debugger on, a program that crashes exits with 0 or waits in a dialog.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
    export WINESERVER=$WINE_LIB/wineserver64 CASEMENT_WINE=$WINE_LIB/wine
    if ! "$CASEMENT_WINE" --version >/dev/null 2>&1; then
        make_emulated_loader
        CASEMENT_WINE=$WINE_HOME/emulated/lib/wine/wine
        export CASEMENT_EMULATOR=$WINE_HOME/emulated/qemu-i386
    fi
    ulimit -c 0
    ulimit -n "$(ulimit -H -n)" # a thousand peers need several thousand descriptors

    stop_wine # whatever an interrupted run left in our prefix
    trap stop_wine EXIT
    start_display
    "$WINESERVER" -p >"$WINE_HOME/server.log" 2>&1

    # Wine's background processes start now, so that they do not hold a test's output open.
    [[ -f $WINEPREFIX/system.reg ]] || say "Setting up Wine (once)"
    quietly "$WINE_HOME/boot.log" timeout 300 "$ROOT/scripts/wine-run" wineboot || fail "Wine did not start."
}

# run_with_limit SECONDS PROGRAM ARGUMENT...
run_with_limit() {
    local seconds=$1 status=0
    shift
    timeout --foreground --kill-after 10 "$seconds" "$ROOT/scripts/wine-run" "$@" </dev/null | cat || status=$?
    case $status in
    0) ;;
    124 | 137) fail "${1##*/} hung: no end after $seconds seconds." ;;
    *) fail "${1##*/} failed or crashed (exit status $status)." ;;
    esac
}
