#!/bin/sh
# Validates the desktop entries and the AppStream metadata as distributions do: the
# metadata as this build configured it, and once more with a home page and the
# screenshots, which only a published build names.
# Usage: validate-metadata.sh SOURCE-DIR CONFIGURED-METAINFO VERSION DATE LICENSE
set -eu
source="$1" metainfo="$2" version="$3" date="$4" license="$5"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for entry in "$source"/packaging/*.desktop; do
  # It prints hints and warnings but fails only on errors; any remark is a fault here.
  out="$(desktop-file-validate "$entry" 2>&1)" || true
  [ -z "$out" ] || { echo "FAIL: $out" >&2; exit 1; }
  echo "ok: $(basename "$entry")"
done

cmake -DTEMPLATE="$source/packaging/org.vessant3.Vessant3.metainfo.xml.in" \
      -DOUTPUT="$scratch/published.metainfo.xml" -DVERSION="$version" -DDATE="$date" \
      -DLICENSE="$license" -DHOMEPAGE=https://example.org/vessant3 \
      -DSCREENSHOTS=https://example.org/vessant3/screenshots -P "$source/packaging/Metainfo.cmake"
for file in "$metainfo" "$scratch/published.metainfo.xml"; do
  appstreamcli validate --no-net --pedantic "$file"
done
# Every screenshot the metadata names is in the tree, to be published with it.
for image in $(sed -n 's|.*<image>https://example.org/vessant3/screenshots/\(.*\)</image>.*|\1|p' \
               "$scratch/published.metainfo.xml"); do
  [ -s "$source/packaging/screenshots/$image" ] || { echo "FAIL: packaging/screenshots/$image is missing" >&2; exit 1; }
  echo "ok: screenshot $image"
done
grep -q "<screenshot type=\"default\">" "$scratch/published.metainfo.xml"
