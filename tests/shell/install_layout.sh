#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch prefix and checks that every part lands
# where a desktop program's parts belong: the programs in bin/, the shipped
# read-only parts in share/nivra/, the menu entry, icons, software-centre
# description and manual pages where desktops and man look for them. The
# menu entry and the description must pass their validators, and the
# shipped store must open with the program's default password whatever the
# builder's own password is.
#
#   install_layout.sh <cmake> <build folder> <store script> <store builder> <scratch folder>
#
# Exits 77 (skipped) when the default word store cannot be built here.
set -euo pipefail

cmake=$1
build=$2
store_script=$3
store_builder=$4
scratch=$5
prefix=$scratch/prefix
app=io.github.nivra.Nivra

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"

# A builder with a password of their own, in the environment and in the
# settings file: neither may key the store that everybody gets. The install
# may reuse a store built earlier, so one is also built afresh here.
mkdir -p "$scratch/config/Nivra"
printf '[Store]\nPassword=the builder password\n' > "$scratch/config/Nivra/Nivra.ini"
as_builder() {
  NIVRA_STORE_PASSWORD="another builder password" XDG_CONFIG_HOME="$scratch/config" "$@"
}
skip_without_store() {
  cat "$scratch/$1" >&2
  if grep -q "The default word store cannot be built" "$scratch/$1"; then
    echo "SKIP: the default word store cannot be built here" >&2
    exit 77
  fi
  echo "FAIL: $2" >&2
  exit 1
}
as_builder "$cmake" --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1 \
  || skip_without_store install.log "cmake --install failed"
as_builder "$cmake" -DNIVRA_DEFAULT_STORE_TOOL="$store_builder" -DNIVRA_DEFAULT_STORE_DIR="$scratch/fresh" \
  -P "$store_script" > "$scratch/fresh.log" 2>&1 \
  || skip_without_store fresh.log "the default word store was not built"

# Exactly these files, nothing more.
expected=(
  bin/nivra
  bin/nivra-krutidev
  bin/nivra-store
  share/applications/$app.desktop
  share/doc/nivra/changelog.gz
  share/doc/nivra/copyright
  share/icons/hicolor/scalable/apps/$app.svg
  share/man/man1/nivra-krutidev.1.gz
  share/man/man1/nivra-store.1.gz
  share/man/man1/nivra.1.gz
  share/metainfo/$app.metainfo.xml
  share/nivra/Divev.mdb
  share/nivra/fonts/NivraLegacyDeva-Bold.ttf
  share/nivra/fonts/NivraLegacyDeva-Regular.ttf
  share/nivra/fonts/OFL.txt
  share/nivra/forms/frmdict.ini
  share/nivra/forms/frmengdict.ini
  share/nivra/help/files.html
  share/nivra/help/hindi-input.html
  share/nivra/help/index.html
  share/nivra/help/lookup.html
  share/nivra/help/menus.html
  share/nivra/help/onscreen-keyboards.html
  share/nivra/help/style.css
  share/nivra/help/windows.html
  share/nivra/help/words.html
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png")
done
if ! diff -u <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
             <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) > "$scratch/layout.diff"; then
  fail "the installed files differ from the layout (- missing, + unexpected):"
  cat "$scratch/layout.diff" >&2
fi

# Programs can be run by everyone; everything else is read-only data that
# everyone can read (a store only its builder could read could not be
# copied to a user's data folder).
for program in "$prefix"/bin/*; do
  [ -x "$program" ] || fail "${program#"$prefix"/} is not executable"
done
while IFS= read -r -d '' file; do
  fail "${file#"$prefix"/} is executable"
done < <(find "$prefix/share" -type f -perm /111 -print0)
while IFS= read -r -d '' file; do
  fail "${file#"$prefix"/} cannot be read by everyone"
done < <(find "$prefix" -type f ! -perm -444 -print0)

# Each PNG is the size its folder says.
for png in "$prefix"/share/icons/hicolor/*x*/apps/$app.png; do
  [ -f "$png" ] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "${width}x${height}" = "$size" ] || fail "${png#"$prefix"/} is ${width}x${height}, not $size"
done

# The menu entry and the description: valid, and pointing at what is installed.
desktop=$prefix/share/applications/$app.desktop
metainfo=$prefix/share/metainfo/$app.metainfo.xml
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" >&2 || fail "desktop-file-validate rejects $app.desktop"
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon names no installed icon"
fi
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli rejects $app.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app.desktop"
  for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
    [ -x "$prefix/bin/$binary" ] || fail "the metainfo provides $binary, which is not installed"
  done
fi

# Every program has a manual page, and groff reads each without a warning.
for program in "$prefix"/bin/*; do
  page=$prefix/share/man/man1/$(basename "$program").1.gz
  if [ ! -f "$page" ]; then
    fail "${program#"$prefix"/} has no manual page"
    continue
  fi
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1) || true
  [ -z "$warnings" ] || fail "groff warns on $(basename "$page"): $warnings"
done

# The shipped store, and one just built, open with the default password
# alone and hold words.
mkdir -p "$scratch/clean-config"
for store in "$prefix/share/nivra/Divev.mdb" "$scratch/fresh/Divev.mdb"; do
  [ -f "$store" ] || continue
  rm -rf "$scratch/check"
  mkdir -p "$scratch/check"
  cp "$store" "$scratch/check/Divev.mdb"
  if ! env -u NIVRA_STORE_PASSWORD XDG_CONFIG_HOME="$scratch/clean-config" \
       "$prefix/bin/nivra-store" renumber "$scratch/check/Divev.mdb" > "$scratch/check.log" 2>&1; then
    fail "$store does not open with the default password:"
    cat "$scratch/check.log" >&2
  elif ! grep -Eq '^dict: [1-9][0-9]{3,} words' "$scratch/check.log" \
    || ! grep -Eq '^Dicteng: [1-9][0-9]{3,} words' "$scratch/check.log"; then
    fail "$store holds too few words:"
    cat "$scratch/check.log" >&2
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the installed tree is in $prefix" >&2
  exit 1
fi
rm -rf "$scratch"
echo "The install layout is complete."
