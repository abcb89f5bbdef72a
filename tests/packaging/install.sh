#!/usr/bin/env bash
# cmake --install into a scratch root puts the program, its desktop entry,
# metainfo and icons at the freedesktop places.
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
install_into "$scratch/root"
check_layout "$scratch/root"
finish
