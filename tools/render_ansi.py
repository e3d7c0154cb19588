#!/usr/bin/python3
"""Draws a terminal screen captured with its colours (tmux capture-pane -e -p) into a PNG.

    render_ansi.py CAPTURE PNG [COLUMNS ROWS]

Each cell is drawn in DejaVu Sans Mono (fonts-dejavu-core), which holds the box-drawing and
block characters the pages use; the colours of the 16 text colours are those of the PC's text
mode, the rest of the 256 those of xterm. Bold, reverse and underline are drawn; any other
escape sequence is skipped.
"""

import re
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
FONT_SIZE = 16

# The 16 text colours as the PC's colour adapter shows them.
TEXT_COLOURS = [
    (0x00, 0x00, 0x00), (0xAA, 0x00, 0x00), (0x00, 0xAA, 0x00), (0xAA, 0x55, 0x00),
    (0x00, 0x00, 0xAA), (0xAA, 0x00, 0xAA), (0x00, 0xAA, 0xAA), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0xFF, 0x55, 0x55), (0x55, 0xFF, 0x55), (0xFF, 0xFF, 0x55),
    (0x55, 0x55, 0xFF), (0xFF, 0x55, 0xFF), (0x55, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
DEFAULT_FOREGROUND = 7
DEFAULT_BACKGROUND = 0


def palette(index):
    """The colour of an entry of the 256-colour palette."""
    if index < 16:
        return TEXT_COLOURS[index]
    if index < 232:
        index -= 16
        steps = [0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF]
        return (steps[index // 36], steps[index // 6 % 6], steps[index % 6])
    grey = 8 + (index - 232) * 10
    return (grey, grey, grey)


class Pen:
    """The attributes the next characters are drawn with."""

    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = DEFAULT_FOREGROUND
        self.background = DEFAULT_BACKGROUND
        self.bold = False
        self.reverse = False
        self.underline = False

    def apply(self, parameters):
        codes = [int(p) if p else 0 for p in parameters.split(";")] if parameters else [0]
        i = 0
        while i < len(codes):
            code = codes[i]
            if code == 0:
                self.reset()
            elif code == 1:
                self.bold = True
            elif code == 22:
                self.bold = False
            elif code == 4:
                self.underline = True
            elif code == 24:
                self.underline = False
            elif code == 7:
                self.reverse = True
            elif code == 27:
                self.reverse = False
            elif 30 <= code <= 37:
                self.foreground = code - 30
            elif 90 <= code <= 97:
                self.foreground = code - 90 + 8
            elif code == 39:
                self.foreground = DEFAULT_FOREGROUND
            elif 40 <= code <= 47:
                self.background = code - 40
            elif 100 <= code <= 107:
                self.background = code - 100 + 8
            elif code == 49:
                self.background = DEFAULT_BACKGROUND
            elif code in (38, 48) and i + 1 < len(codes):
                if codes[i + 1] == 5 and i + 2 < len(codes):
                    colour = palette(codes[i + 2])
                    i += 2
                elif codes[i + 1] == 2 and i + 4 < len(codes):
                    colour = tuple(codes[i + 2:i + 5])
                    i += 4
                else:
                    colour = None
                if colour is not None:
                    if code == 38:
                        self.foreground = colour
                    else:
                        self.background = colour
            i += 1

    def colours(self):
        """The foreground and background of a cell, as RGB."""
        foreground, background = self.foreground, self.background
        if isinstance(foreground, int):
            if self.bold and foreground < 8:
                foreground += 8  # bold shows the bright colour, as 8-colour terminals do
            foreground = palette(foreground)
        if isinstance(background, int):
            background = palette(background)
        if self.reverse:
            foreground, background = background, foreground
        return foreground, background


ESCAPE = re.compile(r"\x1b\[([0-9;]*)([A-Za-z])|\x1b[()][0-9A-Za-z]|\x1b.|[\x0e\x0f]")


def parse(text, columns, rows):
    """The cells of the screen: (character, foreground, background, bold, underline)."""
    pen = Pen()
    blank = (" ",) + pen.colours() + (False, False)
    screen = [[blank] * columns for _ in range(rows)]
    for row, line in enumerate(text.split("\n")[:rows]):
        column = 0
        position = 0
        while position < len(line):
            match = ESCAPE.match(line, position)
            if match:
                if match.group(2) == "m":
                    pen.apply(match.group(1))
                position = match.end()
                continue
            character = line[position]
            position += 1
            if column < columns:
                screen[row][column] = (character,) + pen.colours() + (pen.bold, pen.underline)
            column += 1
        # The rest of a row keeps the colours the row ended with (a capture leaves them out).
        for rest in range(column, columns):
            screen[row][rest] = (" ",) + pen.colours() + (False, False)
    return screen


def render(screen, output):
    font = ImageFont.truetype(FONT, FONT_SIZE)
    bold_font = ImageFont.truetype(BOLD_FONT, FONT_SIZE)
    ascent, descent = font.getmetrics()
    cell_width = round(font.getlength("M"))
    cell_height = ascent + descent
    rows, columns = len(screen), len(screen[0])
    image = Image.new("RGB", (columns * cell_width, rows * cell_height), TEXT_COLOURS[0])
    draw = ImageDraw.Draw(image)
    for row, cells in enumerate(screen):
        top = row * cell_height
        for column, (character, foreground, background, bold, underline) in enumerate(cells):
            left = column * cell_width
            draw.rectangle([left, top, left + cell_width - 1, top + cell_height - 1],
                           fill=background)
            if character != " ":
                draw_cell(draw, character, left, top, cell_width, cell_height, foreground,
                          bold_font if bold else font)
            if underline:
                draw.line([left, top + ascent + 1, left + cell_width - 1, top + ascent + 1],
                          fill=foreground)
    image.save(output, optimize=True)


def draw_cell(draw, character, left, top, width, height, colour, font):
    """One character; the lines and blocks of the box characters are drawn to the cell's
    edges, so that the frames of a page join up as they do on the screen."""
    code = ord(character)
    if 0x2500 <= code <= 0x257F and box_lines(draw, code, left, top, width, height, colour):
        return
    if code == 0x2588:  # full block
        draw.rectangle([left, top, left + width - 1, top + height - 1], fill=colour)
        return
    draw.text((left, top), character, font=font, fill=colour)


# The box characters as the arms they have from the centre of the cell: up, down, left, right,
# each 1 (a light line) or 2 (a double line). Lines of one weight and the double frames' corners
# and straight lines are drawn; a light arm off a double line starts at the double line.
BOX_ARMS = {
    0x2500: (0, 0, 1, 1), 0x2502: (1, 1, 0, 0), 0x250C: (0, 1, 0, 1), 0x2510: (0, 1, 1, 0),
    0x2514: (1, 0, 0, 1), 0x2518: (1, 0, 1, 0), 0x251C: (1, 1, 0, 1), 0x2524: (1, 1, 1, 0),
    0x252C: (0, 1, 1, 1), 0x2534: (1, 0, 1, 1), 0x253C: (1, 1, 1, 1),
    0x2550: (0, 0, 2, 2), 0x2551: (2, 2, 0, 0), 0x2554: (0, 2, 0, 2), 0x2557: (0, 2, 2, 0),
    0x255A: (2, 0, 0, 2), 0x255D: (2, 0, 2, 0), 0x255F: (2, 2, 0, 1), 0x2562: (2, 2, 1, 0),
    0x2564: (0, 1, 2, 2), 0x2567: (1, 0, 2, 2),
}


def box_lines(draw, code, left, top, width, height, colour):
    arms = BOX_ARMS.get(code)
    if arms is None:
        return False
    up, down, west, east = arms
    cx, cy = left + width // 2, top + height // 2
    right, bottom = left + width - 1, top + height - 1
    d = max(1, width // 6)  # half the distance between the strokes of a double line

    def line(x0, y0, x1, y1):
        draw.line([x0, y0, x1, y1], fill=colour)

    vertical_double = up == 2 or down == 2
    horizontal_double = west == 2 or east == 2
    if vertical_double and horizontal_double:  # a corner of a double frame
        vy = 1 if down else -1
        hx = 1 if east else -1
        y_edge = bottom if down else top
        x_edge = right if east else left
        for side in (-1, 1):  # the outer stroke, then the inner one
            x, y = cx + side * hx * d, cy + side * vy * d
            line(x, y, x, y_edge)
            line(x, y, x_edge, y)
        return True
    # Straight double lines, and light arms that start at the double line they meet.
    light_y = d if horizontal_double else 0
    light_x = d if vertical_double else 0
    if vertical_double:
        for x in (cx - d, cx + d):
            line(x, top if up else cy, x, bottom if down else cy)
    else:
        if up:
            line(cx, top, cx, cy - light_y)
        if down:
            line(cx, cy + light_y, cx, bottom)
    if horizontal_double:
        for y in (cy - d, cy + d):
            line(left if west else cx, y, right if east else cx, y)
    else:
        if west:
            line(left, cy, cx - light_x, cy)
        if east:
            line(cx + light_x, cy, right, cy)
    return True


def main(argv):
    if len(argv) not in (3, 5):
        sys.stderr.write(__doc__)
        return 2
    columns, rows = (int(argv[3]), int(argv[4])) if len(argv) == 5 else (80, 25)
    with open(argv[1], encoding="utf-8", errors="replace") as capture:
        text = capture.read()
    render(parse(text, columns, rows), argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
