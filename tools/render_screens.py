#!/usr/bin/python3
"""Turns the screen dumps of screen_dump into PNG pictures: 80 by 25 cells of the PC's
colours in DejaVu Sans Mono, with the border colour around them.

    render_screens.py DUMP-DIRECTORY OUTPUT-DIRECTORY
"""
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

# The sixteen colours of the PC text palette.
PALETTE = [
    (0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170),
    (170, 0, 0), (170, 0, 170), (170, 85, 0), (170, 170, 170),
    (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255),
    (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255),
]
CELL_W, CELL_H, BORDER = 10, 20, 12
FONT = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 16)
BLOCKS = {"█": (0, 1), "▀": (0, 0.5), "▄": (0.5, 1)}  # drawn as rectangles: no gaps


def render(dump: pathlib.Path, png: pathlib.Path) -> None:
    lines = dump.read_text(encoding="utf-8").split("\n")
    glyphs, attrs, border = lines[:25], lines[25:50], int(lines[50].split()[1])
    img = Image.new("RGB", (80 * CELL_W + 2 * BORDER, 25 * CELL_H + 2 * BORDER),
                    PALETTE[border])
    draw = ImageDraw.Draw(img)
    for r in range(25):
        for c in range(80):
            a = int(attrs[r][2 * c:2 * c + 2], 16)
            fg, bg = PALETTE[a & 15], PALETTE[(a >> 4) & 7]
            x, y = BORDER + c * CELL_W, BORDER + r * CELL_H
            draw.rectangle([x, y, x + CELL_W - 1, y + CELL_H - 1], fill=bg)
            ch = glyphs[r][c]
            if ch in BLOCKS:
                top, bottom = BLOCKS[ch]
                draw.rectangle([x, y + int(top * CELL_H), x + CELL_W - 1,
                                y + int(bottom * CELL_H) - 1], fill=fg)
            elif ch != " ":
                draw.text((x + CELL_W / 2, y + CELL_H / 2), ch, font=FONT, fill=fg, anchor="mm")
    img.save(png)


def main() -> None:
    dumps, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for dump in sorted(dumps.glob("*.screen")):
        render(dump, out / (dump.stem + ".png"))


if __name__ == "__main__":
    main()
