#!/bin/sh
# Runs a test program on a private session bus with an unlocked keyring in a scratch folder, when the machine has
# both; otherwise runs it as it is, and the keyring tests skip.
if command -v dbus-run-session >/dev/null 2>&1 && command -v gnome-keyring-daemon >/dev/null 2>&1; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    XDG_DATA_HOME="$scratch" XDG_RUNTIME_DIR="$scratch" HOME="$scratch" dbus-run-session -- sh -c '
        printf "dorvan-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
        # The daemon may return before it has claimed its name on the bus.
        gdbus wait --session --timeout 10 org.freedesktop.secrets >/dev/null 2>&1
        exec "$@"' sh "$@"
    exit $?
fi
exec "$@"
