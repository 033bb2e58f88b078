#!/usr/bin/env python3
"""Packs files into a zip whose bytes depend on nothing but the files' names and contents.

Usage: make_zip.py OUTPUT.zip FILE...

Each entry is named by the file's base name, in the order given, deflated, with no
permissions or owner (as a zip made on Windows has) and dated SOURCE_DATE_EPOCH when that is
set, else by the file's modification time; the date is written in UTC.
"""
import os
import sys
import time
import zipfile


def entry_date(path):
    seconds = os.environ.get("SOURCE_DATE_EPOCH")
    stamp = int(seconds) if seconds else int(os.stat(path).st_mtime)
    return time.gmtime(stamp)[:6]


def pack(output, files):
    with zipfile.ZipFile(output, "w") as archive:
        for path in files:
            entry = zipfile.ZipInfo(os.path.basename(path), date_time=entry_date(path))
            entry.create_system = 0  # MS-DOS: no Unix permissions in the external attributes
            entry.external_attr = 0
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as content:
                archive.writestr(entry, content.read(), compresslevel=9)


if __name__ == "__main__":
    pack(sys.argv[1], sys.argv[2:])
