#!/usr/bin/env bash
# The installed desktop entry and metainfo pass the desktop's own validators
# and agree with each other, with the installed files and with the version.
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
root=$scratch/root
install_into "$root"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

desktop-file-validate "$desktop" || fault "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fault "appstreamcli validate"
# Also checks that the launchable names an installed desktop entry.
appstreamcli validate-tree --no-net "$root/usr" || fault "appstreamcli validate-tree"

key() { sed -n "s/^$1=//p" "$desktop"; }
exec_cmd=$(key Exec)
[[ -x $root/usr/bin/${exec_cmd%% *} ]] || fault "Exec=$exec_cmd names no installed program"
icon=$(key Icon)
[[ $icon == "$app_id" ]] || fault "Icon=$icon, but the icons are installed as $app_id"

newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*version="//; s/"$//')
[[ $newest == "$version" ]] || fault "newest release in the metainfo is '$newest', the project is $version"
finish
