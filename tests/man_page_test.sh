#!/bin/sh
# A generated man page renders without a warning and has the sections added to the help:
# EXAMPLES, EXIT STATUS, ENVIRONMENT and FILES.
set -eu
page=$1
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    exit 1
fi
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in EXAMPLES "EXIT STATUS" ENVIRONMENT FILES; do
    if ! printf '%s\n' "$text" | grep -qx "$section"; then
        echo "$page: no $section section" >&2
        exit 1
    fi
done
