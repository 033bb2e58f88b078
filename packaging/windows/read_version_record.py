#!/usr/bin/env python3
"""Prints the version record of a Windows executable, read straight from its resources.

Usage: read_version_record.py PROGRAM.exe

Lines: "fixed FILEVERSION PRODUCTVERSION" (the numeric part), "table LANGCODEPAGE" for each
string table, "translation LANG CODEPAGE", then "Key Value" for each string.
"""
import struct
import sys

RT_VERSION = 16


class Image:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        directories = optional + (112 if struct.unpack_from("<H", data, optional)[0] == 0x20B else 96)
        self.resources = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(self, rva):
        for size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def resource_entries(self, directory):
        base = self.offset(self.resources)
        named, numbered = struct.unpack_from("<12xHH", self.data, base + directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
            yield name, target & 0x7FFFFFFF, bool(target & 0x80000000)

    def version_resource(self):
        level = 0
        for name, target, _ in self.resource_entries(0):
            if name == RT_VERSION:
                level = target
                break
        else:
            raise ValueError("no version record")
        for _ in range(2):  # the resource's name, then its language
            _, level, _ = next(self.resource_entries(level))
        rva, size = struct.unpack_from("<II", self.data, self.offset(self.resources) + level)
        start = self.offset(rva)
        return self.data[start:start + size]


def aligned(position):
    return (position + 3) & ~3


def parse_block(data, start):
    """One node of the version tree: (key, value bytes, value is text, children, end)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, start)
    key_end = start + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[start + 6:key_end].decode("utf-16-le")
    value_start = aligned(key_end + 2)
    value_bytes = value_length * 2 if is_text else value_length
    value = data[value_start:value_start + value_bytes]
    children, child = [], aligned(value_start + value_bytes)
    while child < start + length:
        node = parse_block(data, child)
        children.append(node)
        child = aligned(node[4])
    return key, value, is_text, children, start + length


def version_text(high, low):
    return f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"


def describe(record):
    _, fixed, _, children, _ = parse_block(record, 0)
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<8xIIII", fixed)
    lines = [f"fixed {version_text(file_ms, file_ls)} {version_text(product_ms, product_ls)}"]
    for key, _, _, tables, _ in children:
        for table, value, _, entries, _ in tables:
            if key == "StringFileInfo":
                lines.append(f"table {table}")
                for name, text, _, _, _ in entries:
                    lines.append(f"{name} {text.decode('utf-16-le').rstrip(chr(0))}")
            elif key == "VarFileInfo":
                for i in range(0, len(value), 4):
                    language, codepage = struct.unpack_from("<HH", value, i)
                    lines.append(f"translation {language:04X} {codepage}")
    return lines


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as program:
        print("\n".join(describe(Image(program.read()).version_resource())))
