"""The four table tops. Each covers a 21:9 window, and is whole in its middle 480 points too.

Ornament stays faint and the middle stays dark enough for cream text and white cards.
"""

import math
import random

WIDTH, HEIGHT = 750, 320
MIDDLE = f"translate({WIDTH // 2} {HEIGHT // 2})"


def cover(fill, attributes=""):
    return f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{fill}" {attributes}/>'


def lamplight(bright, middling, dark):
    return (f'<radialGradient id="lamp" r=".68"><stop stop-color="{bright}"/>'
            f'<stop offset=".5" stop-color="{middling}"/><stop offset="1" stop-color="{dark}"/>'
            f'</radialGradient>' + cover("url(#lamp)"))


def grain(name, frequency, strength, seed=1):
    """Dark specks; two frequencies far apart draw them out into streaks."""
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="3" '
            f'seed="{seed}"/><feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 0 0 -.6"/>'
            f'</filter>' + cover("#000", f'filter="url(#{name})" opacity="{strength}"'))


def towards_the_rim(ornament):
    """Fades ornament out where the cards are played."""
    return ('<radialGradient id="clearing" r=".6"><stop offset=".3" stop-color="#000"/>'
            '<stop offset=".9" stop-color="#fff"/></radialGradient>'
            f'<mask id="rim">{cover("url(#clearing)")}</mask><g mask="url(#rim)">{ornament}</g>')


def around(count, shape):
    return "".join(f'<g transform="rotate({360 * i / count:.2f})">{shape}</g>'
                   for i in range(count))


def at(x, y, shape, scale=1, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({scale:.2f})">' \
           f'{shape}</g>'


def both_sides(shape):
    return f'{shape}<g transform="matrix(-1 0 0 1 {WIDTH} 0)">{shape}</g>'


def green_felt():
    """Card-room felt, woven with coins, and a bronze drum's face pressed into it."""
    coins = "".join(f'<circle cx="{WIDTH // 2 + 28 * i}" cy="{HEIGHT // 2 + 28 * j}" r="19.8"/>'
                    for i in range(-14, 15) for j in range(-7, 8))
    rings = "".join(f'<circle r="{radius}" fill="none" stroke="#d9ffe9"/>'
                    for radius in (46, 50, 62, 66, 98, 102, 116))
    heron = ('<path d="M-29-79L-17-83Q-14-86-12-83Q-9-79-4-81Q-4-93 17-95Q9-91 12-89Q6-87 7-82'
             'Q18-82 28-73Q16-78 7-77Q7-73 14-68Q-1-68-4-77Q-11-76-15-80Z"/>')
    drum = (rings + around(14, '<path d="M-4-14L0-44L4-14Z"/>') + '<circle r="12"/>'
            + around(36, '<circle cy="-56" r="2.2"/>') + around(8, heron)
            + around(64, '<path d="M-4-103L0-114L4-103Z"/>'))
    return (lamplight("#22926a", "#176c4e", "#083526")
            + towards_the_rim(f'<g fill="none" stroke="#bdf5d8" stroke-width=".7" opacity=".1">'
                              f'{coins}</g>')
            + f'<g transform="{MIDDLE}" fill="#d9ffe9" opacity=".06">{drum}</g>'
            + grain("nap", "1.1", 0.13))


def lantern_night():
    """A blue night over water, with silk lanterns far off."""
    chance = random.Random(13)
    stars = "".join(f'<circle cx="{chance.random() * WIDTH:.1f}" cy="{chance.random() * 210:.1f}" '
                    f'r="{0.4 + chance.random() * 0.6:.2f}" opacity="{chance.random() * 0.5:.2f}"/>'
                    for _ in range(130))
    hills = ('<path fill="#10204f" opacity=".4" d="M0 150Q25 110 50 165Q75 190 95 160Q120 115 145 '
             '175Q165 205 190 190Q215 170 240 212Q300 232 375 234V320H0Z"/>')
    waves = "".join(f'<circle cx="{15 + 36 * i + 18 * (j % 2)}" cy="{250 + 10 * j}" r="{radius}"/>'
                    for j in range(9) for i in range(-1, 22) for radius in (18, 12, 6))
    glow = ('<radialGradient id="glow"><stop stop-color="#ffb347" stop-opacity=".5"/>'
            '<stop offset="1" stop-color="#ffb347" stop-opacity="0"/></radialGradient>')

    def lantern(silk):
        return ('<path d="M0-14V-300M0 14V27" stroke="#e8b85a" stroke-width=".7" opacity=".6"/>'
                '<circle r="34" fill="url(#glow)"/>'
                f'<path d="M-4-13C-19-9-14 8-3 14H3C14 8 19-9 4-13Z" fill="{silk}"/>'
                '<path d="M-2-13Q-10-2-1 14H1Q10-2 2-13Z" fill="#ffe9a8" opacity=".55"/>'
                '<path d="M-4.5-14H4.5M-3.5 14.5H3.5" stroke="#5a3410" stroke-width="2.4"/>')

    lanterns = "".join(at(x, y, lantern(silk), scale) for x, y, scale, silk in (
        (32, 78, 1.1, "#e2503f"), (76, 46, 0.8, "#f0a030"), (116, 70, 0.65, "#d9487b"),
        (240, 62, 0.6, "#f0a030"), (270, 34, 0.5, "#e2503f")))
    return (lamplight("#2f56a6", "#1e3a7c", "#0a1438") + f'<g fill="#fff">{stars}</g>'
            + both_sides(hills)
            + f'<g fill="#14285f" stroke="#4c6fc0" stroke-width=".7" opacity=".5">{waves}</g>'
            + glow + f'<g opacity=".6">{both_sides(lanterns)}</g>' + grain("nap", "1.1", 0.09))


def red_lacquer():
    """New-year lacquer, with apricot branches inlaid in gold."""
    blossom = (around(5, '<ellipse cy="-4.4" rx="3.2" ry="4" fill="#f3c969"/>')
               + '<circle r="1.8" fill="#7a1c22"/>')
    boughs = (("M-5 30Q60 70 120 62T230 84Q262 90 288 72", 3), ("M70 60Q96 96 146 106", 1.8),
              ("M150 62Q186 34 236 36", 1.6), ("M30 48Q30 96 58 126", 1.6),
              ("M-5 280Q50 230 110 236T216 214", 2.6), ("M84 236Q92 200 124 184", 1.5))
    flowers = ((28, 48, 1.3), (84, 64, 1.1), (112, 94, 0.9), (146, 106, 1.1), (166, 60, 1.2),
               (202, 38, 0.9), (236, 36, 0.7), (232, 85, 1.1), (288, 72, 0.7), (38, 98, 1),
               (58, 126, 0.8), (40, 250, 1.3), (96, 208, 0.9), (124, 184, 1), (150, 236, 1.2),
               (216, 214, 0.8), (188, 228, 0.7))
    spray = "".join(f'<path d="{outline}" fill="none" stroke="#d9a648" stroke-width="{width}" '
                    f'stroke-linecap="round"/>' for outline, width in boughs)
    spray += "".join(at(x, y, blossom, scale, 7 * x) for x, y, scale in flowers)
    lotus = "".join(at(0, 0, around(12, '<path d="M0-30Q-24-66 0-100Q24-66 0-30Z"/>'), scale, turn)
                    for scale, turn in ((1, 0), (0.62, 15)))
    return (lamplight("#86222f", "#611622", "#2a070d")
            + f'<g transform="{MIDDLE}" fill="none" stroke="#f3c969" opacity=".1">{lotus}</g>'
            + f'<g opacity=".26">{spray}<g transform="rotate(180 375 160)">{spray}</g></g>'
            + grain("nap", "0.9", 0.1))


def tea_house():
    """Old planks, in the shade of bamboo."""
    plank_height = 64
    planks = ""
    shades_and_joints = ((0.1, 250), (0, 590), (0.06, 96), (0.13, 640), (0.03, 330))
    for row, (shade, joint) in enumerate(shades_and_joints):
        top = row * plank_height
        planks += (f'<clipPath id="plank{row}"><rect y="{top}" width="{WIDTH}" '
                   f'height="{plank_height}"/></clipPath><g clip-path="url(#plank{row})">'
                   + cover("#000", f'opacity="{shade}"')
                   + grain(f"figure{row}", "0.004 0.22", 0.28, seed=row + 3) + "</g>"
                   + f'<path d="M0 {top}H{WIDTH}M{joint} {top}v{plank_height}" stroke="#1c0e05" '
                     f'stroke-width="1.3" opacity=".6"/>'
                     f'<path d="M0 {top + 1.2}H{WIDTH}" stroke="#ffd9a0" opacity=".12"/>')
    leaf = '<path d="M0 0Q22-9 62 0Q22 7 0 0Z"/>'
    sprigs = "".join(at(x, y, leaf, 0.9 + 0.2 * math.cos(turn), turn + spread)
                     for x, y, turn in ((20, 40, 50), (90, 10, 60), (150, 22, 35), (215, -8, 45),
                                        (-5, 120, 25), (70, 80, 55))
                     for spread in (-38, -4, 33))
    shade = ('<filter id="soft"><feGaussianBlur stdDeviation="1.6"/></filter>'
             f'<g filter="url(#soft)" fill="#120801" opacity=".26">{sprigs}'
             f'<g transform="rotate(180 375 160)">{sprigs}</g></g>')
    return lamplight("#9a6436", "#754523", "#38200f") + planks + shade


TABLES = (green_felt, lantern_night, red_lacquer, tea_house)
