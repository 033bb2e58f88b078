#!/usr/bin/env bash
# Checks the Windows program as a Windows user meets it, under wine on the current X display
# (run under scripts/with-xvfb.sh):
#  - the exploit mitigations in the PE headers of the program, the installer and the uninstaller;
#  - the version record read back from the built orbelin.exe;
#  - the program in an Italian and an English regional setting: its window (title, client
#    size), CALCULATE at start (5,3 three times with the comma; the error box with the point),
#    the form's geometry against its design, and the exit code when the window is closed;
#  - the command-line companion, a console program: both CSV dialects and the regional setting's
#    separator, its output byte for byte the same as the Linux program's (ORBELIN_CLI_NATIVE,
#    by default the installed /usr/bin/orbelin-cli, when present);
#  - in the Italian setting, what the window draws after CALCULATE (check_windows_pixels.py), in
#    a prefix with Wine's Tahoma prepared to draw as Windows' does (prefix_tahoma.py);
#  - the installer, silent: the installed program starts, the uninstaller leaves nothing behind.
#
# Usage: check-windows.sh WINDOWS_BUILD_DIR CLOSE_TOOL [SCREENSHOT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) close_tool=$2 screenshot=${3:-}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
program=$build/dist/orbelin.exe
cli_program=$build/dist/orbelin-cli.exe
native_cli=${ORBELIN_CLI_NATIVE:-/usr/bin/orbelin-cli}
cli_data=$here/../../tests/cli/data
installer=$build/dist/orbelin-$version-setup.exe
zip=$build/dist/orbelin-$version-windows-x64.zip
probe=$build/windows_form_probe.exe

title='Orbelin (PSI)'
title_pattern='^Orbelin \(PSI\)$'
box_title='Trevalon'
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() { echo "PASS: $*"; }

: "${DISPLAY:?needs an X display (run under scripts/with-xvfb.sh)}"
work=$(mktemp -d -t orbelin-wine.XXXXXX)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A fresh prefix in the given regional setting. Debian's wine does not load its own fonts
# from /usr/share/wine/fonts, so they go where Windows keeps fonts.
new_prefix() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  LC_ALL=$1 wine wineboot --init >/dev/null 2>&1
  wineserver -w
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  prepare_tahoma
}

# Wine's Tahoma drawn as Windows draws Microsoft's at the window's sizes: the regular face
# without its bitmap strikes and with the Windows line metrics, and bold text emboldened from it
# (prefix_tahoma.py tells why). Debian's interpreter, which sees python3-fonttools.
prepare_tahoma() {
  /usr/bin/python3 "$here/prefix_tahoma.py" /usr/share/wine/fonts \
    "$WINEPREFIX/drive_c/windows/Fonts"
}

check_files() {
  [[ -f $program && -f $cli_program && -f $installer && -f $zip ]] || fail "missing build output in $build/dist"
  python3 -c 'import sys, zipfile; names = zipfile.ZipFile(sys.argv[1]).namelist(); sys.exit(sorted(names) != ["orbelin-cli.exe", "orbelin.exe"])' "$zip" ||
    fail "the zip should hold orbelin.exe and orbelin-cli.exe alone"
  local imports executable
  for executable in "$program" "$cli_program"; do
    imports=$(x86_64-w64-mingw32-objdump -p "$executable" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
    grep -qE 'libgcc|libstdc|libwinpthread|qt6' <<<"$imports" && fail "$(basename "$executable") needs DLLs no Windows has: $imports"
    pass "$(basename "$executable") ($(du -k "$executable" | cut -f1) KB) imports only system DLLs: $imports"
  done
  x86_64-w64-mingw32-objdump -p "$cli_program" | grep '^Subsystem.*(Windows CUI)' >/dev/null ||
    fail "orbelin-cli.exe is not a console program"
  pass "installer $(du -k "$installer" | cut -f1) KB, zip $(du -k "$zip" | cut -f1) KB"
}

# The two programs have ASLR over the whole 64-bit address space and DEP. The installer and the
# uninstaller it writes are Debian's NSIS stub: makensis sets the ASLR flags in their headers,
# but the stub is built without base relocations, so Windows loads it at its fixed base anyway;
# DEP is what they have, and check_pe_hardening.py notes the flags that cannot take effect.
check_pe_hardening() {
  local file=$1
  shift
  python3 "$here/check_pe_hardening.py" "$file" "$@" || fail "$(basename "$file") lost an exploit mitigation"
}

check_exploit_mitigations() {
  check_pe_hardening "$program" dynamic-base high-entropy-va nx-compat
  check_pe_hardening "$cli_program" dynamic-base high-entropy-va nx-compat
  check_pe_hardening "$installer" nx-compat
  pass "orbelin.exe and orbelin-cli.exe have ASLR (high entropy) and DEP; the installer has DEP"
}

# The version record of an executable holds each of the expected lines.
expect_version_record() {
  local file=$1 expected
  shift
  python3 "$here/read_version_record.py" "$file" >"$work/version.txt"
  for expected in "$@"; do
    grep -qxF "$expected" "$work/version.txt" ||
      fail "$(basename "$file")'s version record lacks \"$expected\": $(cat "$work/version.txt")"
  done
  pass "$(basename "$file")'s version record: $(tr '\n' ';' <"$work/version.txt")"
}

check_version_record() {
  expect_version_record "$program" 'fixed 1.0.0.0 1.0.0.0' 'table 041004E4' \
    'translation 0410 1252' 'FileVersion 1.0.0.0' 'ProductVersion 1.1.0.0'
  expect_version_record "$cli_program" 'fixed 1.1.0.0 1.1.0.0' 'table 041004E4' \
    'translation 0410 1252' 'FileVersion 1.1.0.0' 'ProductVersion 1.1.0.0'
}

# wait_for_window PATTERN: the window's id, within 60 s.
# shellcheck source=scripts/wait-for-window.sh
source "$here/../../scripts/wait-for-window.sh"

# Without a window manager, wine's X window is the client area itself.
check_window() {
  local window=$1 info w h
  [[ $(xdotool getwindowname "$window") == "$title" ]] || fail "title is \"$(xdotool getwindowname "$window")\""
  info=$(xwininfo -id "$window")
  w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  [[ $w == 277 && $h == 310 ]] || fail "client area is ${w}x${h}, expected 277x310"
}

click_in() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.5
}

# Copies a field's whole text through the clipboard, as an operator would.
field_text() {
  local window=$1 x=$2 y=$3
  printf '' | xclip -selection clipboard
  click_in "$window" "$x" "$y"
  xdotool key --window "$window" ctrl+a ctrl+c
  sleep 0.5
  xclip -selection clipboard -o 2>/dev/null || true
}

# BitBtn1 at 16,244 (123 x 37); the results Edit5, Edit6, Edit7 at y 208, 22 high.
press_calculate() { click_in "$1" 77 262; }

# The shell's "open" on a web address runs the command registered for http; in the test prefix
# that command writes the address down instead of starting a browser.
record_opened_addresses() {
  wine reg add 'HKCR\http\shell\open\command' /ve /f \
    /d 'C:\windows\system32\cmd.exe /c echo %1> C:\opened.txt' >/dev/null 2>&1
  wine reg add 'HKCR\https\shell\open\command' /ve /f \
    /d 'C:\windows\system32\cmd.exe /c echo %1> C:\opened.txt' >/dev/null 2>&1
}

# Label13 at 134,287 (130 x 12).
check_link() {
  local window=$1 site opened
  site=$(sed -n 's/^ORBELIN_SITE_ADDRESS:STRING=//p' "$build/CMakeCache.txt")
  site=${site#*://}
  click_in "$window" 199 293
  for _ in $(seq 50); do
    [[ -s $WINEPREFIX/drive_c/opened.txt ]] && break
    sleep 0.2
  done
  opened=$(tr -d '\r' <"$WINEPREFIX/drive_c/opened.txt" 2>/dev/null | sed 's/ *$//' || true)
  [[ $opened == "http://$site" || $opened == "https://$site" ]] ||
    fail "the link had the shell open \"$opened\", not the site $site"
}
results() {
  local window=$1
  echo "$(field_text "$window" 45 219) / $(field_text "$window" 138 219) / $(field_text "$window" 225 219)"
}

expect_line() {
  grep -qxF -- "$2" "$work/probe.txt" || fail "$1: the form probe did not report \"$2\": $(cat "$work/probe.txt")"
}

# The window built by the program's own code in the probe: the separator read at start and
# again after a change announced while it runs, the frame, the geometry, CALCULATE both times.
check_form_probe() {
  local locale=$1 separator=$2 comma_results='calculate %s 5,3 5,3 5,3 '
  local point_error="calculate %s error '5,0' is not a valid floating point value."
  LC_ALL=$locale wine "$probe" 2>/dev/null | tr -d '\r' >"$work/probe.txt" ||
    fail "$locale: the form probe failed"
  expect_line "$locale" "separator $separator"
  expect_line "$locale" "frame sysmenu=1 minimize=0 maximize=0 sizing=0"
  python3 "$here/compare_geometry.py" "$work/probe.txt" || fail "$locale: the form's geometry is off"
  if [[ $separator == , ]]; then
    expect_line "$locale" "$(printf "$comma_results" at-start)"
    expect_line "$locale" "separator-after-change ."
    expect_line "$locale" "$(printf "$point_error" after-change)"
  else
    expect_line "$locale" "$(printf "$point_error" at-start)"
    expect_line "$locale" "separator-after-change ,"
    expect_line "$locale" "$(printf "$comma_results" after-change)"
  fi
}

# The window's pixels right after CALCULATE at start, before any field is clicked: texts read
# back, bold, labels, field colours (check_windows_pixels.py).
check_drawing() {
  local window=$1 shot=${screenshot:-$work/window.png}
  import -window "$window" "$shot"
  python3 "$here/check_windows_pixels.py" "$shot" "$work/probe.txt" ||
    fail "the window's drawing is off (screenshot $shot)"
}

close_and_expect_zero() {
  local window=$1 pid=$2 status=0
  "$close_tool" "$window"
  wait "$pid" || status=$?
  [[ $status == 0 ]] || fail "the program ended with exit code $status"
}

check_program_in() {
  local locale=$1 separator=$2 window pid shown
  new_prefix "$locale"
  check_form_probe "$locale" "$separator"
  record_opened_addresses
  LC_ALL=$locale wine "$program" &
  pid=$!
  window=$(wait_for_window "$title_pattern")
  sleep 1
  check_window "$window"
  press_calculate "$window"
  if [[ $separator == , ]]; then
    check_drawing "$window"
    shown=$(results "$window")
    [[ $shown == '5,3 / 5,3 / 5,3' ]] || fail "$locale: CALCULATE at start shows $shown"
    check_link "$window"
  else
    local box message
    box=$(wait_for_window "^$box_title\$")
    printf '' | xclip -selection clipboard
    xdotool key --window "$box" ctrl+c
    sleep 0.5
    message=$(xclip -selection clipboard -o 2>/dev/null || true)
    grep -qF "'5,0' is not a valid floating point value." <<<"$message" ||
      fail "$locale: the error box says: $message"
    xdotool key --window "$box" Return
    sleep 0.5
  fi
  close_and_expect_zero "$window" "$pid"
  pass "$locale: window, CALCULATE at start and after a change of the separator, frame, form geometry, link, exit code 0"
}

# The companion under wine in the current prefix's regional setting: both CSV dialects as the
# tests expect them and as the Linux program writes them, and a calculation in the setting's
# separator.
check_cli_in() {
  local locale=$1 separator=$2 dialect line status=0 compared=''
  LC_ALL=$locale bash "$here/../../tests/cli/check_batches.sh" "$cli_program" wine
  if [[ -x $native_cli ]]; then
    compared=" (the same bytes as $native_cli)"
    for dialect in spreadsheet script; do
      LC_ALL=$locale wine "$cli_program" --batch "$cli_data/$dialect.csv" >"$work/$dialect.wine.csv" 2>/dev/null || true
      "$native_cli" --batch "$cli_data/$dialect.csv" >"$work/$dialect.native.csv" 2>/dev/null || true
      cmp "$work/$dialect.native.csv" "$work/$dialect.wine.csv" ||
        fail "$locale: orbelin-cli.exe and $native_cli write the $dialect batch differently"
    done
  fi
  line=$(LC_ALL=$locale wine "$cli_program" 5,0 5,0 5,0 2>&1 | tr -d '\r') || status=$?
  if [[ $separator == , ]]; then
    [[ $status == 0 && $line == '5,3 5,3 5,3' ]] || fail "$locale: orbelin-cli.exe printed \"$line\" (exit $status)"
  else
    [[ $status == 1 && $line == "'5,0' is not a valid floating point value." ]] ||
      fail "$locale: orbelin-cli.exe printed \"$line\" (exit $status)"
  fi
  pass "$locale: orbelin-cli.exe, both CSV dialects$compared and the regional separator"
}

check_installer() {
  local location="$WINEPREFIX/drive_c/users/$USER/AppData/Local/Programs/Orbelin"
  local shortcut="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orbelin.lnk"
  local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelin'
  new_prefix en_US.UTF-8
  wine "$installer" /S
  wineserver -w
  [[ -f $location/orbelin.exe && -f $location/uninstall.exe ]] || fail "the installer left no program in $location"
  [[ -f $location/orbelin-cli.exe ]] || fail "the installer left no orbelin-cli.exe in $location"
  [[ -f $shortcut ]] || fail "the installer made no Start-menu shortcut"
  check_pe_hardening "$location/uninstall.exe" nx-compat
  wine reg query "$key" /v DisplayVersion 2>/dev/null | grep -q "$version" ||
    fail "Apps & features would not show version $version"
  local window pid
  wine "$location/orbelin.exe" &
  pid=$!
  window=$(wait_for_window "$title_pattern")
  close_and_expect_zero "$window" "$pid"
  wine "$location/uninstall.exe" /S
  wineserver -w
  sleep 1
  [[ ! -e $location && ! -e $shortcut ]] || fail "the uninstaller left $(ls -A "$location" 2>/dev/null) behind"
  ! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the Apps & features entry"
  pass "installer: silent install, program starts, uninstaller removes everything"
}

USER=${USER:-$(id -un)}
check_files
check_exploit_mitigations
check_version_record
check_program_in it_IT.UTF-8 ,
check_cli_in it_IT.UTF-8 ,
check_program_in en_US.UTF-8 .
check_cli_in en_US.UTF-8 .
check_installer
echo "PASS: the Windows program under wine"
