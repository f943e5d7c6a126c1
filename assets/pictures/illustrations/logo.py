"""The game's name, the fan of twos that stands behind it, and the application's icon."""

from _deck import GOLD, HEART, HEIGHT, SPADE, SUITS_BY_STRENGTH, WIDTH, large_face
from _emblems import chip, rays
from _lettering import embossed, swept
from _svg import (clipped, edge, line, mirrored, outward, path, place, rect, save, shadowed,
                  sparkle, text)

# The rows, per mille from below, that the light sweep's stencil may use.
SWEPT_ROWS = ((351, 414), (475, 587), (590, 625))


def name():
    width, height, middle = 300, 204, 150
    body, face = embossed("MORVANTELISK", middle, 106.8, 42)
    subtitle = text("THIRTEEN", 101.9, 132.2, 17.5, "#ffe9b0", "start", letter_spacing=3.5)
    plate = path("M93 115H207L215 126L207 137H93L85 126Z", "#a3241f", **edge(GOLD, 1.2))
    flourish = mirrored(line("M78 126H40", GOLD, 1.2), sparkle(32, 126, 5, GOLD), about=middle)
    save("logo", width, height, shadowed(body, plate, flourish, blur=1.6, drop=2), face,
         swept(width, height, SWEPT_ROWS, face, subtitle))


def fan(suits, step, radius):
    """Twos, the highest cards of the game, spread round the middle of the hand."""
    cards = (place(-WIDTH / 2, -HEIGHT / 2 - radius, shadowed(large_face("2", suit), strength=0.35))
             for suit in suits)
    return "".join(place(0, radius, card, turn=step * (i - (len(suits) - 1) / 2))
                   for i, card in enumerate(cards))


def icon():
    tile = rect(4, 4, 120, 120, "url(#felt)", 26)
    save("app-icon", 128, 128, outward("felt", "#2aa878", "#1f8a63", "#083526", r=0.75), tile,
         clipped("tile", tile, place(64, 60, rays(70), opacity=0.4),
                 place(64, 53, fan((SPADE, HEART), 28, 70), scale=0.84)),
         shadowed(*embossed("13", 64, 110, 42)),
         rect(5.5, 5.5, 117, 117, "none", 24.5, **edge(GOLD, 3)))


def main():
    name()
    save("logo-cards", 200, 110,
         shadowed(place(29, 84, chip("#28488c"), turn=10), place(171, 84, chip("#c62828"))),
         place(100, 50, fan(SUITS_BY_STRENGTH, 17, 88)),
         sparkle(22, 22, 6, "#fff2b0"), sparkle(180, 16, 4.5, "#fff2b0"),
         sparkle(190, 32, 2.6, "#fff2b0"))
    icon()


if __name__ == "__main__":
    main()
