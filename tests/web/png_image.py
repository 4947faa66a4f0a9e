"""Reads the 8-bit, non-interlaced PNG files that Chromium's screenshots are, enough to tell a drawn
screen from a blank one without an imaging library."""
import collections
import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type: grey, RGB, grey with alpha, RGBA


class PngImage:
    def __init__(self, data):
        if not data.startswith(_SIGNATURE):
            raise ValueError("not a PNG file")
        at, compressed = len(_SIGNATURE), b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at : at + 8])
            body = data[at + 8 : at + 8 + length]
            at += 12 + length
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or interlace or colour not in _CHANNELS:
                    raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour}, interlace {interlace}")
                self.channels = _CHANNELS[colour]
            elif kind == b"IDAT":
                compressed += body
            elif kind == b"IEND":
                break
        self.rows = self._unfilter(zlib.decompress(compressed))

    def _unfilter(self, raw):
        stride, bpp = self.width * self.channels, self.channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                up = previous[x]
                corner = previous[x - bpp] if x >= bpp else 0
                if kind == 1:
                    line[x] = (line[x] + left) & 0xFF
                elif kind == 2:
                    line[x] = (line[x] + up) & 0xFF
                elif kind == 3:
                    line[x] = (line[x] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    line[x] = (line[x] + _paeth(left, up, corner)) & 0xFF
            rows.append(bytes(line))
            previous = line
        return rows

    def pixel(self, x, y):
        at = x * self.channels
        return tuple(self.rows[y][at : at + self.channels])

    def colours(self, step=4):
        """How often each colour occurs, over every `step`-th pixel of every `step`-th row."""
        counts = collections.Counter()
        for y in range(0, self.height, step):
            for x in range(0, self.width, step):
                counts[self.pixel(x, y)[:3]] += 1
        return counts


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c
