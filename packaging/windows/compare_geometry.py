#!/usr/bin/env python3
"""Compares the geometry the form probe printed with the form's design.

Usage: compare_geometry.py PROBE_OUTPUT

Every control must sit at its designed place and be its designed height within a pixel: the
labels size themselves to their text, and the face's Windows line metrics give them the designed
height. Fields and the two fixed labels keep their designed width too; the other labels are as
wide as their text in the face at hand, which is printed for the record. Exits 1, listing the
differences, when a control is off.
"""
import sys

# name: (left, top, width, height), as the form is designed at 96 dpi.
DESIGN = {
    "Label1": (45, 2, 10, 18), "Label2": (134, 2, 10, 18), "Label3": (226, 2, 10, 18),
    "Label4": (23, 88, 54, 18), "Label5": (23, 131, 57, 18), "Label6": (23, 166, 131, 22),
    "Label7": (93, 112, 39, 16), "Label8": (181, 112, 25, 16), "Label9": (45, 190, 10, 18),
    "Label10": (134, 190, 10, 18), "Label11": (226, 190, 10, 18), "Label12": (23, 54, 45, 18),
    "Label13": (134, 287, 130, 12), "Label14": (191, 240, 45, 16),
    "Edit1": (23, 20, 49, 22), "Edit2": (114, 20, 49, 22), "Edit3": (206, 20, 49, 22),
    "Edit4": (87, 128, 49, 22), "Edit5": (16, 208, 59, 22), "Edit6": (109, 208, 59, 22),
    "Edit7": (196, 208, 59, 22), "Edit8": (169, 162, 49, 22), "Edit9": (169, 128, 49, 22),
    "Edit10": (87, 85, 49, 22),
}
FACE = "Tahoma"
TEXT_WIDE = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7", "Label8", "Label9",
             "Label10", "Label11", "Label12", "Label14"}


def main(path):
    seen, problems, notes = set(), [], []
    with open(path, encoding="utf-8") as probe:
        for line in probe:
            name, *rest = line.split(" ", 5)
            if name not in DESIGN:
                continue
            seen.add(name)
            box, face = tuple(int(v) for v in rest[:4]), rest[4].strip()
            off = [abs(a - b) for a, b in zip(box, DESIGN[name])]
            width_free = name in TEXT_WIDE
            if off[0] or off[1] or off[3] > 1 or (off[2] > 1 and not width_free):
                problems.append(f"{name} is {box}, designed {DESIGN[name]}")
            elif off[2] > 1:
                notes.append(f"{name} {box[2]} px wide for its text, designed {DESIGN[name][2]}")
            if face != FACE:
                problems.append(f"{name} is drawn in {face}, not {FACE}")
    problems += [f"{name} is missing" for name in DESIGN.keys() - seen]
    print("\n".join(problems) if problems else f"all {len(seen)} controls as designed")
    print("".join(f"  {note}\n" for note in notes), end="")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
