"""PNG pictures read with Python alone, and the screens' look test's comparison: a channel
that moved by more than 24 is a changed pixel; at most 2 % of the pixels may change, and
never a patch of 3 x 3 (tests/scene/screen_look_test.cpp holds the same numbers)."""
import struct
import zlib

TOLERANCE = 24
CHANGED_SHARE = 0.02


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA, not interlaced" % path)
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * size
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - size] if i >= size else 0
            up = previous[i]
            corner = previous[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 255
        previous = line
        rows.append(bytes(line) if size == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return width, height, rows


def compare(want, got):
    """What differs between two pictures of the same size, as the look test reckons it:
    (changed pixels, changed pixels in 3 x 3 patches, whether within the tolerance)."""
    (w, h, a), (w2, h2, b) = want, got
    if (w, h) != (w2, h2):
        return None, None, False
    marks = []
    for y in range(h):
        ra, rb = a[y], b[y]
        marks.append([any(abs(ra[3 * x + k] - rb[3 * x + k]) > TOLERANCE for k in range(3))
                      for x in range(w)])
    changed = sum(sum(row) for row in marks)
    patches = 0
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            if marks[y][x] and all(marks[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                patches += 1
    return changed, patches, patches == 0 and changed <= CHANGED_SHARE * w * h
