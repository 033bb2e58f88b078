#!/usr/bin/env bash
# Checks the companion against a real spreadsheet program, LibreOffice Calc run headless
# (Debian's libreoffice-calc-nogui): the sheet data/sheet.fods saved as CSV with Calc's default
# filter in an Italian setting (comma-delimited, decimal commas in quotes) and in an English one
# must still be the committed data/sheet_it.csv and data/sheet_en.csv; the companion must write
# each back as data/sheet_*.expected.csv; and Calc, in the same setting, must open what the
# companion wrote with every reading, speed, altitude and result as a number, not as a text.
# Too heavy for CI (LibreOffice is some 300 MB); run by hand after changing how batches are
# read or written, and after regenerating the fixtures.
# Usage: tests/cli/check_sheet_round_trip.sh PROGRAM
set -euo pipefail
data=$(cd "$(dirname "$0")/data" && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

command -v soffice >/dev/null || fail "soffice is missing: apt-get install --no-install-recommends libreoffice-calc-nogui"

# Calc takes its setting (decimal separator, and so what "save as shown" writes) from LANG and
# LC_ALL, whether or not the C library has that locale; each setting gets a profile of its own.
calc() {
  local locale=$1
  shift
  HOME=$work/profile-$locale LANG=$locale LC_ALL=$locale soffice --headless "$@" >/dev/null 2>&1
}

# The number columns of the sheet Calc opened from a CSV file: each cell must be a number, of
# the value its text in the CSV file has.
check_numbers() {
  python3 - "$1" "$2" <<'PYTHON'
import csv
import sys
import xml.etree.ElementTree as ET

ns = {"office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0"}
attr = lambda prefix, name: "{%s}%s" % (ns[prefix], name)
numbers = {"reading1", "reading2", "reading3", "rpm", "altitude", "result1", "result2", "result3"}
sheet = []
for row in ET.parse(sys.argv[1]).getroot().iterfind(".//table:table-row", ns):
    cells = []
    for cell in row.iterfind("table:table-cell", ns):
        repeat = int(cell.get(attr("table", "number-columns-repeated"), "1"))
        value = (cell.get(attr("office", "value-type")), cell.get(attr("office", "value")))
        cells += [value] * min(repeat, 64)
    sheet.append(cells)
with open(sys.argv[2], newline="", encoding="utf-8") as written:
    texts = list(csv.reader(written))
checked = 0
for number, row in enumerate(texts[1:], start=2):
    for column, name in enumerate(texts[0]):
        if name not in numbers:
            continue
        kind, value = sheet[number - 1][column]
        text = row[column]
        if kind != "float" or float(value) != float(text.replace(",", ".")):
            sys.exit(f"row {number}, {name}: '{text}' opened as {kind} {value}")
        checked += 1
print(f"{checked} number cells")
PYTHON
}

for setting in it:it_IT.UTF-8 en:en_US.UTF-8; do
  name=${setting%%:*} locale=${setting#*:}
  calc "$locale" --convert-to csv --outdir "$work/$name" "$data/sheet.fods"
  cmp "$data/sheet_$name.csv" "$work/$name/sheet.csv" ||
    fail "Calc ($locale) no longer saves sheet.fods as sheet_$name.csv"
  "$program" --batch "$data/sheet_$name.csv" >"$work/results_$name.csv"
  cmp "$data/sheet_$name.expected.csv" "$work/results_$name.csv" ||
    fail "the companion wrote sheet_$name.csv back otherwise: $(diff "$data/sheet_$name.expected.csv" "$work/results_$name.csv")"
  # Calc's CSV import as a user opens the file: comma-delimited, quotes, UTF-8, from line 1.
  calc "$locale" --infilter=CSV:44,34,76,1 --convert-to fods --outdir "$work/back_$name" \
    "$work/results_$name.csv"
  cells=$(check_numbers "$work/back_$name/results_$name.fods" "$work/results_$name.csv") || fail "$locale: $cells"
  echo "$locale: the sheet's export read and written back; Calc opens it with $cells"
done
echo "PASS: $program on spreadsheet exports, and its results opened again by the spreadsheet"
