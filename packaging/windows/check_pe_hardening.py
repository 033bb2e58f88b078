#!/usr/bin/env python3
"""Reads the exploit-mitigation flags of a Windows executable's PE header and checks them.

Usage: check_pe_hardening.py PROGRAM.exe [FLAG...]

FLAGs are the mitigations the executable must have: dynamic-base (ASLR), high-entropy-va (ASLR
over the whole 64-bit address space) and nx-compat (DEP). Prints what the header says and fails
(exit status 1) when a named one is missing or cannot take effect: ASLR needs base relocations
to move the image by (without them Windows loads the image at its fixed base whatever the flag
says), and high-entropy ASLR needs ASLR and a 64-bit image. Such a hollow claim of a flag that
is not named is printed as a note.
"""
import struct
import sys

DLL_CHARACTERISTICS = {
    "high-entropy-va": 0x0020,
    "dynamic-base": 0x0040,
    "nx-compat": 0x0100,
}
RELOCS_STRIPPED = 0x0001
PE32_PLUS = 0x20B
BASE_RELOCATION_DIRECTORY = 5


class Header:
    def __init__(self, data):
        if data[:2] != b"MZ":
            raise ValueError("not an MZ executable")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.file_characteristics = struct.unpack_from("<H", data, pe + 22)[0]
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        self.dll_characteristics = struct.unpack_from("<H", data, optional + 70)[0]
        directories = optional + (112 if self.magic == PE32_PLUS else 96)
        self.relocation_bytes = struct.unpack_from(
            "<I", data, directories + 8 * BASE_RELOCATION_DIRECTORY + 4)[0]

    def flags(self):
        return [name for name, bit in DLL_CHARACTERISTICS.items() if self.dll_characteristics & bit]

    def relocatable(self):
        return self.relocation_bytes > 0 and not self.file_characteristics & RELOCS_STRIPPED

    def describe(self):
        kind = "PE32+" if self.magic == PE32_PLUS else "PE32"
        relocations = (f"{self.relocation_bytes} bytes of base relocations" if self.relocatable()
                       else "no base relocations")
        return (f"{kind}, DllCharacteristics 0x{self.dll_characteristics:04X} "
                f"({' '.join(self.flags()) or 'none'}), {relocations}")

    def hollow(self):
        """The flags the header sets that cannot take effect, with the reason."""
        present = self.flags()
        found = {}
        if "dynamic-base" in present and not self.relocatable():
            found["dynamic-base"] = "the image has no base relocations"
        if "high-entropy-va" in present and (
                self.magic != PE32_PLUS or "dynamic-base" in found or "dynamic-base" not in present):
            found["high-entropy-va"] = "the image has no 64-bit ASLR"
        return found

    def faults(self, required):
        present, hollow = self.flags(), self.hollow()
        return [f"{flag} is missing" if flag not in present else f"{flag} is set but {hollow[flag]}"
                for flag in required if flag not in present or flag in hollow]


def main(path, required):
    unknown = [flag for flag in required if flag not in DLL_CHARACTERISTICS]
    if unknown:
        sys.exit(f"unknown flag(s): {' '.join(unknown)}")
    with open(path, "rb") as program:
        header = Header(program.read())
    print(f"{path}: {header.describe()}")
    for flag, reason in header.hollow().items():
        if flag not in required:
            print(f"note: {path}: {flag} is set but {reason}, so it has no effect")
    faults = header.faults(required)
    for fault in faults:
        print(f"FAIL: {path}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
