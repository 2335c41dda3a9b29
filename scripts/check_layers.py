#!/usr/bin/env python3
"""Fails when a file under src/ includes a room that cmake/rooms.txt does not put below its own."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')


def read_rooms():
    """Each room with all the rooms that it may include, itself among them."""
    rooms = {}
    for row in (ROOT / "cmake/rooms.txt").read_text().splitlines():
        if row and not row.startswith("#"):
            room, below = row.split(":")
            rooms[room] = {room}.union(*(rooms[lower] for lower in below.split()))
    return rooms


def room_of(path, rooms):
    if ".." in Path(path).parts:
        return None
    return next((room for room in rooms if path.startswith(room + "/")), None)


def violations(rooms):
    for file in sorted((ROOT / "src").rglob("*.*")):
        path = file.relative_to(ROOT / "src").as_posix()
        room = room_of(path, rooms)
        if room is None:
            yield f"src/{path}: lies in no room"
            continue
        for number, line in enumerate(file.read_text().splitlines(), start=1):
            if (include := INCLUDE.match(line)) and room_of(include[1], rooms) not in rooms[room]:
                yield f'src/{path}:{number}: {room} may not include "{include[1]}"'


if __name__ == "__main__":
    sys.exit("\n".join(violations(read_rooms())) or None)
