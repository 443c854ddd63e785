#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzzers into tests/fuzz/seeds/.

The seeds are kept in the repository as they are: several once made a
reader fail, and must keep their exact bytes. This script says how each was
made and remakes them; the JPEG ones start from small pictures drawn by
ImageMagick's convert. Files found by the fuzzers are added to seeds/ by hand
and are not made here.
"""
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "seeds")


def put(kind, name, data):
    os.makedirs(os.path.join(SEEDS, kind), exist_ok=True)
    with open(os.path.join(SEEDS, kind, name), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- BMP

def bmp(width, height, bits, pixels, palette=b"", compression=0, masks=b"",
        offset=None, colors_used=None, info_size=40):
    """A BMP file with a BITMAPINFOHEADER (or a longer one, zero-padded)."""
    if colors_used is None:
        colors_used = len(palette) // 4
    info = struct.pack("<IiiHHIIiiII", info_size, width, height, 1, bits, compression,
                       len(pixels), 2835, 2835, colors_used, 0)
    info += masks
    info += b"\0" * (info_size - len(info)) if info_size > len(info) else b""
    if offset is None:
        offset = 14 + len(info) + len(palette)
    body = info + palette + pixels
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, offset) + body


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    out = b""
    for y in range(height):
        row = bytes((value(x, y) & 0xFF for x in range(width * bits // 8)))
        out += row + b"\0" * (stride - len(row))
    return out


def grey_palette(n):
    return b"".join(bytes((i * 255 // max(n - 1, 1),) * 3 + (0,)) for i in range(n))


def make_bmps():
    put("bmp", "1bit.bmp", bmp(9, 4, 1, rows(16, 4, 1, lambda x, y: 0xA5 ^ y), grey_palette(2)))
    put("bmp", "4bit.bmp", bmp(5, 3, 4, rows(6, 3, 4, lambda x, y: 0x12 * (x + y)),
                               grey_palette(16)))
    put("bmp", "8bit.bmp", bmp(7, 3, 8, rows(7, 3, 8, lambda x, y: (x + y) % 4), grey_palette(4)))
    put("bmp", "16bit-555.bmp", bmp(3, 2, 16, rows(3, 2, 16, lambda x, y: 0x1F * x + y)))
    put("bmp", "16bit-565.bmp", bmp(3, 2, 16, rows(3, 2, 16, lambda x, y: 0x3B * x + y),
                                    compression=3,
                                    masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)))
    put("bmp", "24bit-topdown.bmp", bmp(3, -2, 24, rows(3, 2, 24, lambda x, y: 40 * x + y)))
    put("bmp", "32bit-v4.bmp", bmp(2, 2, 32, rows(2, 2, 32, lambda x, y: 60 * x + y),
                                   compression=3,
                                   masks=struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000),
                                   info_size=108))
    core = struct.pack("<IHHHH", 12, 3, 2, 1, 24) + rows(3, 2, 24, lambda x, y: 7 * x + y)
    put("bmp", "os2-core.bmp", b"BM" + struct.pack("<IHHI", 14 + len(core), 0, 0, 26) + core)
    # Runs, an absolute run, a jump and the ends of a line and of the picture.
    rle8 = bytes([3, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 1, 2, 2, 0, 0, 4, 3, 0, 1])
    put("bmp", "rle8.bmp", bmp(8, 4, 8, rle8, grey_palette(4), compression=1))
    rle4 = bytes([4, 0x12, 0, 4, 0x34, 0x56, 0, 0, 0, 2, 1, 1, 6, 0x77, 0, 0, 8, 0x9A, 0, 1])
    put("bmp", "rle4.bmp", bmp(8, 4, 4, rle4, grey_palette(16), compression=2))

    # Hostile files. A 66-byte RLE picture claiming 5600 x 5600: one run and
    # the end of the picture, so a reader that trusts the header allocates
    # and fills the whole picture.
    put("bmp", "huge-rle8.bmp", bmp(5600, 5600, 8, bytes([2, 1, 0, 1]), grey_palette(2),
                                    compression=1))
    good = bmp(16, 16, 24, rows(16, 16, 24, lambda x, y: 11 * x + 3 * y))
    put("bmp", "truncated-24bit.bmp", good[:len(good) // 2])
    put("bmp", "header-only.bmp", good[:14])
    put("bmp", "height-int-min.bmp", bmp(1, -2**31, 24, b"\0" * 4))
    put("bmp", "width-int-max.bmp", bmp(2**31 - 1, 1, 1, b"\0" * 4, grey_palette(2)))
    put("bmp", "offset-past-end.bmp", bmp(2, 2, 24, rows(2, 2, 24, lambda x, y: x),
                                          offset=0xFFFFFFF0))
    put("bmp", "palette-count-huge.bmp", bmp(2, 2, 8, rows(2, 2, 8, lambda x, y: 200),
                                             grey_palette(2), colors_used=0xFFFFFFFF))
    put("bmp", "depth-0.bmp", bmp(2, 2, 0, b"\0" * 8))
    put("bmp", "depth-64.bmp", bmp(1, 1, 64, b"\0" * 8))
    put("bmp", "bitfields-zero.bmp", bmp(2, 2, 16, rows(2, 2, 16, lambda x, y: 255),
                                         compression=3, masks=b"\0" * 12))
    # Jumps and runs that leave the picture.
    rle_out = bytes([0, 2, 255, 255, 200, 1, 0, 200] + [1] * 200 + [0, 0, 0, 1])
    put("bmp", "rle8-outside.bmp", bmp(4, 4, 8, rle_out, grey_palette(2), compression=1))
    put("bmp", "rle4-truncated.bmp", bmp(8, 4, 4, bytes([0, 9, 0x12]), grey_palette(16),
                                         compression=2))
    put("bmp", "empty", b"")


# ---------------------------------------------------------------- JPEG

def convert(*args):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.jpg")
        subprocess.run(["convert", *args, "-strip", out], check=True)
        with open(out, "rb") as f:
            return f.read()


def set_size(jpeg, width, height):
    """The same file with the frame header claiming another size."""
    data = bytearray(jpeg)
    at = 2
    while at < len(data):
        marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            data[at + 5:at + 9] = struct.pack(">HH", height, width)
            return bytes(data)
        at += 2 + length
    raise ValueError("no frame header")


def marker_at(jpeg, marker):
    return jpeg.index(bytes([0xFF, marker]), 2)


def make_jpegs():
    colour = convert("-size", "16x16", "gradient:red-blue", "-quality", "40")
    put("jpeg", "baseline-420.jpg", colour)
    put("jpeg", "baseline-444.jpg", convert("-size", "16x16", "gradient:red-blue", "-quality", "40",
                                            "-sampling-factor", "1x1"))
    put("jpeg", "grey.jpg", convert("-size", "16x16", "gradient:white-black", "-colorspace",
                                    "Gray", "-quality", "40"))
    put("jpeg", "cmyk.jpg", convert("-size", "8x8", "gradient:cyan-yellow", "-colorspace", "CMYK",
                                    "-quality", "40"))
    put("jpeg", "progressive.jpg", convert("-size", "16x16", "gradient:red-blue", "-quality", "40",
                                           "-interlace", "JPEG"))
    put("jpeg", "odd-size.jpg", convert("-size", "13x7", "gradient:green-blue", "-quality", "40"))

    # Hostile files. A progressive picture of 16 x 16 whose frame header
    # claims 60000 x 60000: a reader that decodes before checking the size
    # asks for gigabytes of coefficients.
    grey_progressive = convert("-size", "16x16", "gradient:white-black", "-colorspace", "Gray",
                               "-quality", "30", "-interlace", "JPEG")
    put("jpeg", "huge-progressive.jpg", set_size(grey_progressive, 60000, 60000))
    put("jpeg", "huge-baseline.jpg", set_size(colour, 60000, 60000))
    put("jpeg", "zero-width.jpg", set_size(colour, 0, 16))
    put("jpeg", "truncated-scan.jpg", colour[:marker_at(colour, 0xDA) + 20])
    put("jpeg", "truncated-header.jpg", colour[:marker_at(colour, 0xC4) + 9])
    put("jpeg", "no-end.jpg", colour[:-2])
    put("jpeg", "start-only.jpg", b"\xFF\xD8\xFF")
    put("jpeg", "empty", b"")


# ---------------------------------------------------------------- text

def level(title="Seed", background="defback.jpg", speed="20", rows_=None, end="\r\n"):
    if rows_ is None:
        rows_ = ["1111111111111111", "T555555555555T", "0123456789ACTNx"] + ["N" * 15] * 27
    return end.join([title, background, speed] + rows_).encode("latin-1") + end.encode()


def make_levels():
    put("level", "speed-max.dat", level(speed="2147483647"))
    put("level", "speed-min.dat", level(speed="-2147483648"))
    put("level", "speed-overflow.dat", level(speed="2147483648"))
    put("level", "speed-not-a-number.dat", level(speed="20 "))
    put("level", "editor-26-lines.dat", level(speed="-16", rows_=["N" * 15] * 23))
    put("level", "short-rows.dat", level(rows_=["1", "22", "", "3333"] + ["N" * 15] * 26))
    put("level", "cr-only.dat", level(end="\r"))
    put("level", "lf-only.dat", level(end="\n"))
    put("level", "nul-in-rows.dat", level().replace(b"T555", b"T5\0"))
    put("level", "background-bmp.dat", level(background="bg1.bmp"))
    put("level", "background-jpeg.dat", level(background="bg7.jpg"))
    put("level", "background-huge-jpeg.dat", level(background="huge-progressive.jpg"))
    put("level", "background-huge-bmp.dat", level(background="huge-rle8.bmp"))
    put("level", "background-damaged.dat", level(background="truncated-scan.jpg"))
    put("level", "background-outside.dat", level(background="../images/backdrop.bmp"))
    put("level", "background-folder.dat", level(background=""))
    put("level", "one-line.dat", b"Only a title")
    put("level", "two-lines.dat", b"Title\r\nbg1.bmp\r\n")
    put("level", "empty", b"")

    for name, text in [("mixed-ends", b"a\r\nb\rc\nd\n\re"), ("ends-only", b"\r\r\n\n\r\n\r"),
                       ("nul", b"one\r\ntwo\0three\r\n"), ("cr-at-nul", b"x\r\0\ny"),
                       ("empty", b"")]:
        put("lines", name, text)

    for i, text in enumerate(["0", "-16", "+7", "2147483647", "-2147483648", "2147483648",
                              "-2147483649", "00000000000002147483647", "99999999999999999999",
                              "", "-", "+", " 5", "5 ", "1e3", "0x10", "$10", "--1", "+-1",
                              "\u0661\u0662".encode("utf-8").decode("latin-1")]):
        put("strtoint", "%02d" % i, text.encode("latin-1"))


if __name__ == "__main__":
    make_bmps()
    make_jpegs()
    make_levels()
