#!/usr/bin/env bash
# An install under a prefix puts every file where the desktop and the tools look for it, and
# the uninstall that follows leaves nothing of Zodiara behind.
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
manifest=$build/install_manifest.txt
saved=$(mktemp)
had_manifest=false
if [ -f "$manifest" ]; then cp "$manifest" "$saved"; had_manifest=true; fi
restore() {
  if $had_manifest; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$prefix" "$saved"
}
trap restore EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/zodiara-cli share/bash-completion/completions/zodiara-cli \
            share/doc/zodiara/copyright share/doc/zodiara/changelog.gz \
            ${ZODIARA_MAN_PAGES:+share/man/man1/zodiara-cli.1.gz} \
            ${ZODIARA_PYTHON_DIR:+$ZODIARA_PYTHON_DIR/zodiara/__init__.py} \
            ${ZODIARA_WITH_UI:+${ZODIARA_MAN_PAGES:+share/man/man1/zodiara.1.gz}} \
            ${ZODIARA_WITH_UI:+bin/zodiara share/applications/zodiara.desktop \
              share/mime/packages/zodiara.xml share/metainfo/example.starhall.zodiara.metainfo.xml \
              share/zodiara/manual/index.html share/icons/hicolor/scalable/apps/zodiara.svg}; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
if ! grep -q '^License: AGPL-3.0-or-later$' "$prefix/share/doc/zodiara/copyright"; then
  echo "copyright names no licence"; status=1
fi

"$source/scripts/uninstall-prefix" "$manifest" >/dev/null
left=$(find "$prefix" -path '*zodiara*')
if [ -n "$left" ]; then echo "left after uninstall:"; echo "$left"; status=1; fi
exit $status
