#!/usr/bin/env bash
# The Debian package passes lintian without an error or a warning. Info and
# pedantic tags are shown for the reader but do not fail the test: they are
# matters of taste that change between lintian releases.
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
need lintian lintian
build_deb
rc=0
lintian --display-info --pedantic --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || rc=$?
# Root is the only user here; lintian merely remarks on it.
grep -v '^running with root privileges' "$scratch/lintian.log" || true
((rc == 0)) || fault "lintian exited with status $rc"
tags=$(grep -Ec '^[EW]: ' "$scratch/lintian.log" || true)
((tags == 0)) || fault "lintian: $tags error or warning tag(s)"
finish
