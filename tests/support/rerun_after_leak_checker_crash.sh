#!/usr/bin/env bash
# Usage: rerun_after_leak_checker_crash.sh PROGRAM [ARGUMENT...]
# Runs a test program built with the leak checker, and runs it again, up to twice more, when the checker itself crashed
# while it stopped the program's threads at exit ("Tracer caught signal"). That crash is the sanitizer runtime's own: it
# comes rarely, under load, and says nothing of the code under test, whose failures still fail the test every time.
set -uo pipefail

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for attempt in 1 2 3; do
    "$@" 2>"$errors"
    status=$?
    cat "$errors" >&2
    if ((status == 0)) || ! grep -q "^Tracer caught signal" "$errors" ||
        ! grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
        exit "$status"
    fi
    echo "The leak checker crashed at exit (attempt $attempt); running the program again." >&2
done
exit "$status"
