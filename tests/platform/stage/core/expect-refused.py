#!/usr/bin/env python3
"""Runs a compiler that must refuse its source, and passes only if it does so at a given line: the
line of HEADER that holds TEXT. Usage: expect-refused.py HEADER TEXT COMPILER [ARGUMENT...]

Whatever form the diagnostics take, with or without the source quoted under them, as text or as
JSON, the compiler's status says whether it refused, and the places named say where. A compiler
may blame the line that it was compiling and add a note of where the cause lies, as clang does, so
a note at the line counts as much as an error there."""
import json
import os
import re
import subprocess
import sys

if len(sys.argv) < 4:
    sys.exit(__doc__)
header, text, command = sys.argv[1], sys.argv[2], sys.argv[3:]
with open(header, encoding="utf-8") as file:
    lines = [number for number, line in enumerate(file, 1) if text in line]
if len(lines) != 1:
    sys.exit(f"{header} holds \"{text}\" on {len(lines)} lines, not one")
line, name = lines[0], os.path.basename(header)

result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                        check=False)
output = result.stdout


def places_in_json(diagnostics):
    for diagnostic in diagnostics:
        for location in diagnostic.get("locations", []):
            caret = location.get("caret", {})
            yield caret.get("file", ""), caret.get("line")
        yield from places_in_json(diagnostic.get("children", []))


def places():
    try:
        diagnostics = json.loads(output)
        if isinstance(diagnostics, list):
            yield from places_in_json(diagnostics)
            return
    except ValueError:
        pass
    # FILE:LINE:, FILE(LINE,COLUMN) and FILE +LINE:, as compilers write a place in text.
    for match in re.finditer(r"([^\s:(\"']+)(?::|\(| \+)(\d+)\b", output):
        yield match.group(1), int(match.group(2))


if result.returncode == 0:
    sys.exit(f"the compiler accepted what it must refuse:\n{output}")
if not any(os.path.basename(file) == name and at == line for file, at in places()):
    sys.exit(f"the compiler refused it, but named no place at {name}:{line}:\n{output}")
print(f"refused at {name}:{line}")
