#!/bin/sh
# Runs a test program without the leak check at its exit. A real window loads the display's and the graphics
# drivers' libraries, whose threads outlive the window; the sanitizers' leak check stops every thread at exit and
# now and then crashes on one of theirs. Memory errors are still caught, as in every other test.
case "${ASAN_OPTIONS:-}" in
  *detect_leaks=1*) ASAN_OPTIONS=$(printf '%s' "$ASAN_OPTIONS" | sed 's/detect_leaks=1/detect_leaks=0/') ;;
  *) ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" ;;
esac
export ASAN_OPTIONS
exec "$@"
