"""The ribbons that announce a result or a chop: the Vietnamese call above an English line."""

from _deck import CLUB, DIAMOND, HEART, HEIGHT, SPADE, SUITS_BY_STRENGTH, WIDTH, large_face, pip
from _emblems import (BRONZE, GOLD, IRON, SILVER, chip, crown, lucky_star, medal, rain_cloud, rays,
                      snowflake)
from _lettering import embossed, swept
from _svg import (CAP_HEIGHT, downward, edge, group, mirrored, path, place, rect, save,
                  shadowed, sparkle, text)

CREAM = "#fff8e7"

# A ribbon's light, its dark and its trim.
RED = ("#e2503f", "#96191a", "#f3c969")
PURPLE = ("#9a55dc", "#4b1f8c", "#f3c969")
BLUE = ("#4479cf", "#1d3a80", "#dfe7ee")
GREEN = ("#2a9a86", "#0f4f4a", "#f0b988")
SLATE = ("#66757f", "#2f3a42", "#aebbc4")
ICE = ("#56b9e8", "#1a659e", "#eaf9ff")

# The table shows results at about 0.68 of their size and the rest at 0.58 to 0.62, and the English
# line must still read at 9 points.
ENGLISH_ON_RESULTS, ENGLISH_ON_COMBINATIONS = 13.5, 15.5

# The light sweep's stencil must lie in these rows, and in the middle 54% of the width.
RESULT_ROWS, COMBINATION_ROWS = (416, 579), (473, 622)


def ribbon(middle, top, width, height, cloth):
    light, dark, trim = cloth
    left, drop = middle - width / 2, height * 0.2
    reach = height * 0.55
    tail = path(f"M{left + 8} {top + drop}H{left - reach}l{reach / 2} {height / 2 - 1}"
                f"l{-reach / 2} {height / 2 - 1}H{left + 8}Z", dark, **edge(trim, 0.9))
    fold = path(f"M{left} {top + height}h8v{drop - 2}Z", "#000", opacity=0.5)
    return (downward("cloth", light, dark) + mirrored(tail, fold, about=middle)
            + rect(left, top, width, height, "url(#cloth)", 3, **edge(trim, 1.3))
            + rect(left + 1.5, top + 1.5, width - 3, height * 0.42, "#fff", 2, opacity=0.11))


def tag(words, middle, top, size, trim):
    width, height = len(words) * size * 0.5 + 14, size + 3.5
    return (rect(middle - width / 2, top, width, height, "#14201f", height / 2, **edge(trim, 0.9))
            + text(words, middle, top + (height + size * CAP_HEIGHT) / 2, size, CREAM))


def result(name, call, english, cloth, metal, emblem, size=18, winning=False):
    width, height, middle = 120, 80, 60
    body, face = embossed(call, middle, 40.1 + size * CAP_HEIGHT / 2, size, metal, "#1f1418")
    glory = place(middle, 34, rays(34)) + "".join(
        sparkle(x, y, radius, "#fff2b0")
        for x, y, radius in ((30, 15, 4), (91, 12, 3), (99, 19, 2)))
    save(name, width, height, glory if winning else "",
         shadowed(place(middle, 14.5, emblem), ribbon(middle, 24.5, 84, 27, cloth),
                  tag(english, middle, 50.5, ENGLISH_ON_RESULTS, cloth[2])),
         body, face, swept(width, height, [RESULT_ROWS], face) if winning else "")


def small_card(suit):
    return (rect(-10, -14, 20, 28, "#fffdf6", 2.6, **edge("#4d4332", 0.7))
            + pip(suit, -3.8, -7, 9))


def fan(suits, paired):
    """Rankless cards that rise behind a ribbon, singly or in twos."""
    turns = [15.5 * (i // 2) + 5.5 * (i % 2) if paired else 7.5 * i for i in range(len(suits))]
    return "".join(place(0, 130, place(0, -130, small_card(suit)), turn=turn - turns[-1] / 2)
                   for turn, suit in zip(turns, suits))


def combination(name, call, english, size, cloth, cards):
    width, height, middle = 260, 120, 130
    body, face = embossed(call, middle, 54.4 + size * CAP_HEIGHT / 2, size)
    stars = mirrored(sparkle(52, 53, 4, "#ffe082"), sparkle(46, 22, 5, "#fff2b0"),
                     sparkle(34, 31, 2.6, "#fff2b0"), about=middle)
    save(name, width, height,
         group(rays(54), transform=f"translate({middle} 54) scale(2.2 1)"),
         shadowed(place(middle, 19, cards), ribbon(middle, 34, 172, 37, cloth),
                  tag(english, middle, 69.5, ENGLISH_ON_COMBINATIONS, cloth[2])),
         stars, body, face, swept(width, height, [COMBINATION_ROWS], face))


def proclamation(name, call, english, english_size, cloth, metal, *scene):
    """A picture for the middle of the table, with a ribbon across its foot."""
    save(name, 180, 110, *scene,
         shadowed(ribbon(90, 56, 132, 34, cloth), tag(english, 90, 89, english_size, cloth[2])),
         *embossed(call, 90, 83, 23, metal, "#1f1418"))


def main():
    result("Thang", "THẮNG", "WINNER", RED, GOLD, crown(), winning=True)
    result("Toitrang", "TỚI TRẮNG", "INSTANT WIN", PURPLE, GOLD, lucky_star(), 14.5, winning=True)
    result("Nhi", "NHÌ", "SECOND", BLUE, SILVER, medal(2, SILVER))
    result("Ba", "BA", "THIRD", GREEN, BRONZE, medal(3, BRONZE))
    result("Thua", "THUA", "LOST", SLATE, SILVER, rain_cloud())
    result("Thoi", "CÓNG", "FROZEN", ICE, ("#fff", "#eaf9ff", "#a9e0fa"), snowflake())

    pairs = (SPADE, HEART, CLUB, DIAMOND) * 2
    combination("Tuquy", "TỨ QUÝ", "FOUR OF A KIND", 24.5, RED, fan(SUITS_BY_STRENGTH, False))
    combination("Badoithong", "BA ĐÔI THÔNG", "THREE PAIRS IN A ROW", 22.5, BLUE,
                fan(pairs[:6], True))
    combination("Bondoithong", "BỐN ĐÔI THÔNG", "FOUR PAIRS IN A ROW", 20.5, PURPLE,
                fan(pairs, True))

    three = place(-WIDTH / 2, -HEIGHT / 2, large_face("3", SPADE))
    proclamation("dutmu", "ĐÚT MÙ", "OUT ON THE 3 OF SPADES", 15, PURPLE, GOLD,
                 place(90, 50, rays(50)), shadowed(place(90, 36, three, scale=0.7, turn=-9)),
                 sparkle(56, 22, 6, "#fff2b0"), sparkle(124, 32, 4.5, "#fff2b0"))
    proclamation("game-over", "HẾT TIỀN", "GAME OVER", 15.5, SLATE, SILVER,
                 shadowed(place(52, 50, chip("#c62828")), place(128, 51, chip("#28488c"), turn=20),
                          place(90, 32, rain_cloud(), scale=1.9)))

    for number, (name, metal) in enumerate(
            (("ToiNhat", GOLD), ("ToiNhi", SILVER), ("ToiBa", BRONZE), ("ToiBon", IRON)), 1):
        save(name, 26, 26, place(13, 13, medal(number, metal)))


if __name__ == "__main__":
    main()
