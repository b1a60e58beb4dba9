#!/usr/bin/env python3
"""Draws the program's four pictures and synthesises its six notification sounds.

Everything here is made from scratch (geometry and sine tones), so the program ships no picture
or sound taken from elsewhere. Run it from this folder to rebuild the files in bilder/ and toene/;
the results are checked in, so a build never needs Python.
"""

import math
import os
import struct
import wave
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------- pictures

def schreibe_png(pfad, breite, hoehe, pixel):
    """pixel: list of rows, each a list of (r, g, b, a) tuples with values 0..255."""
    roh = b"".join(b"\x00" + bytes(c for px in zeile for c in px) for zeile in pixel)

    def block(art, daten):
        inhalt = art + daten
        return struct.pack(">I", len(daten)) + inhalt + struct.pack(">I", zlib.crc32(inhalt) & 0xFFFFFFFF)

    kopf = struct.pack(">IIBBBBB", breite, hoehe, 8, 6, 0, 0, 0)
    with open(pfad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + block(b"IHDR", kopf) + block(b"IDAT", zlib.compress(roh, 9)) + block(b"IEND", b""))


def kreis(p, mitte, radius):
    return math.hypot(p[0] - mitte[0], p[1] - mitte[1]) - radius


def strecke(p, a, b, dicke):
    ax, ay = p[0] - a[0], p[1] - a[1]
    bx, by = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, (ax * bx + ay * by) / (bx * bx + by * by)))
    return math.hypot(ax - bx * t, ay - by * t) - dicke / 2


def bogen(p, mitte, radius, dicke, bis_winkel):
    """Ring segment from the left point over the top to `bis_winkel` degrees (y points down)."""
    x, y = p[0] - mitte[0], p[1] - mitte[1]
    winkel = math.degrees(math.atan2(y, x))
    if winkel <= bis_winkel:
        return abs(math.hypot(x, y) - radius) - dicke / 2
    ende = (mitte[0] + radius * math.cos(math.radians(bis_winkel)), mitte[1] + radius * math.sin(math.radians(bis_winkel)))
    anfang = (mitte[0] - radius, mitte[1])
    return min(math.hypot(p[0] - ende[0], p[1] - ende[1]), math.hypot(p[0] - anfang[0], p[1] - anfang[1])) - dicke / 2


def fragezeichen(p, massstab=1.0):
    q = (p[0] / massstab, p[1] / massstab)
    d = 0.14
    m = (0.0, -0.22)
    r = 0.28
    ende = (m[0] + r * math.cos(math.radians(60)), m[1] + r * math.sin(math.radians(60)))
    return min(bogen(q, m, r, d, 60), strecke(q, ende, (0.0, 0.13), d), strecke(q, (0.0, 0.13), (0.0, 0.24), d),
               kreis(q, (0.0, 0.47), 0.09)) * massstab


def zeichne(groesse, ebenen, unterteilung=4):
    """ebenen: list of (distance function in [-1, 1] coordinates, colour rgba), painted in order."""
    zeilen = []
    for py in range(groesse):
        zeile = []
        for px in range(groesse):
            r = g = b = a = 0.0
            for sy in range(unterteilung):
                for sx in range(unterteilung):
                    p = (((px + (sx + 0.5) / unterteilung) / groesse) * 2 - 1,
                         ((py + (sy + 0.5) / unterteilung) / groesse) * 2 - 1)
                    cr, cg, cb, ca = 0.0, 0.0, 0.0, 0.0
                    for form, farbe in ebenen:
                        if form(p) <= 0:
                            fa = farbe[3] / 255
                            cr = farbe[0] * fa + cr * (1 - fa)
                            cg = farbe[1] * fa + cg * (1 - fa)
                            cb = farbe[2] * fa + cb * (1 - fa)
                            ca = fa + ca * (1 - fa)
                    r, g, b, a = r + cr, g + cg, b + cb, a + ca
            n = unterteilung * unterteilung
            if a > 0:
                zeile.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                zeile.append((0, 0, 0, 0))
        zeilen.append(zeile)
    return zeilen


def stern(mitte, aussen, innen, zacken=5, drehung=-90.0):
    """A star polygon as a distance-like test (negative inside)."""
    ecken = []
    for i in range(zacken * 2):
        rad = aussen if i % 2 == 0 else innen
        w = math.radians(drehung + i * 180.0 / zacken)
        ecken.append((mitte[0] + rad * math.cos(w), mitte[1] + rad * math.sin(w)))
    return lambda p: -1.0 if innerhalb(p, ecken) else 1.0


def innerhalb(p, ecken):
    drin = False
    j = len(ecken) - 1
    for i in range(len(ecken)):
        xi, yi = ecken[i]
        xj, yj = ecken[j]
        if (yi > p[1]) != (yj > p[1]) and p[0] < (xj - xi) * (p[1] - yi) / (yj - yi) + xi:
            drin = not drin
        j = i
    return drin


def vieleck(ecken):
    return lambda p: -1.0 if innerhalb(p, ecken) else 1.0


def bilder():
    ordner = os.path.join(HIER, "bilder")
    os.makedirs(ordner, exist_ok=True)

    # Help icon: white question mark on a blue disc.
    schreibe_png(os.path.join(ordner, "Fragezeichen24x24.png"), 24, 24, zeichne(24, [
        (lambda p: kreis(p, (0, 0), 0.96), (0, 92, 230, 255)),
        (lambda p: fragezeichen(p, 1.25), (255, 255, 255, 255)),
    ]))

    # Help icon of single pages and settings groups: dark question mark on a yellow disc.
    schreibe_png(os.path.join(ordner, "fragezeichen_gelb.png"), 24, 24, zeichne(24, [
        (lambda p: kreis(p, (0, 0), 0.96), (245, 200, 20, 255)),
        (lambda p: fragezeichen(p, 1.25), (40, 40, 40, 255)),
    ]))

    # Commander emblem beside the author line: orange wings and a star on a navy disc.
    schreibe_png(os.path.join(ordner, "pendrel128x128.png"), 128, 128, zeichne(128, [
        (lambda p: kreis(p, (0, 0), 0.97), (20, 30, 60, 255)),
        (lambda p: abs(kreis(p, (0, 0), 0.88)) - 0.03, (230, 130, 30, 255)),
        (vieleck([(-0.75, -0.05), (-0.1, 0.15), (-0.1, 0.35), (-0.65, 0.15)]), (230, 130, 30, 255)),
        (vieleck([(0.75, -0.05), (0.1, 0.15), (0.1, 0.35), (0.65, 0.15)]), (230, 130, 30, 255)),
        (stern((0, -0.2), 0.38, 0.16), (250, 250, 250, 255)),
        (lambda p: strecke(p, (0, 0.2), (0, 0.62), 0.12), (230, 130, 30, 255)),
    ], unterteilung=3))

    # Program logo: a ringed planet with a small ship passing it, on a dark rounded square.
    def abgerundet(p):
        q = (max(abs(p[0]) - 0.72, 0.0), max(abs(p[1]) - 0.72, 0.0))
        return math.hypot(q[0], q[1]) - 0.25

    def ring(p):
        x, y = p[0], (p[1] - 0.08) * 3.2
        d = abs(math.hypot(x + 0.05 * y, y) - 0.66) - 0.06
        # the ring's far half passes behind the planet
        return d if (p[1] > 0.08 or kreis(p, (0, 0.08), 0.42) > 0) else 1.0

    schreibe_png(os.path.join(ordner, "korvane.png"), 128, 128, zeichne(128, [
        (abgerundet, (15, 20, 40, 255)),
        (stern((-0.6, -0.62), 0.06, 0.025, 4, 0), (255, 255, 255, 255)),
        (stern((0.55, -0.5), 0.05, 0.02, 4, 0), (255, 255, 255, 230)),
        (stern((-0.45, 0.7), 0.04, 0.016, 4, 0), (255, 255, 255, 200)),
        (lambda p: kreis(p, (0, 0.08), 0.42), (40, 140, 200, 255)),
        (lambda p: kreis(p, (-0.1, -0.02), 0.26), (70, 175, 225, 255)),
        (ring, (230, 170, 60, 255)),
        (vieleck([(0.35, -0.72), (0.72, -0.55), (0.45, -0.45)]), (240, 240, 240, 255)),
    ], unterteilung=3))


# ---------------------------------------------------------------- sounds

RATE = 22050


def schreibe_wav(pfad, proben):
    spitze = max(1e-9, max(abs(s) for s in proben))
    with wave.open(pfad, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(32000 * 0.8 * s / spitze)) for s in proben))


def ton(frequenz, dauer, obertoene=(1.0,), anstieg=0.01, abklingen=None, vibrato=0.0):
    n = int(RATE * dauer)
    proben = []
    for i in range(n):
        t = i / RATE
        f = frequenz * (1 + vibrato * math.sin(2 * math.pi * 5 * t))
        s = sum(a * math.sin(2 * math.pi * f * (k + 1) * t) for k, a in enumerate(obertoene))
        huelle = min(1.0, t / anstieg) if anstieg > 0 else 1.0
        if abklingen is not None:
            huelle *= math.exp(-t / abklingen)
        else:
            huelle *= min(1.0, (dauer - t) / 0.05)
        proben.append(s * huelle)
    return proben


def folge(*teile, pause=0.0):
    proben = []
    for teil in teile:
        proben.extend(teil)
        proben.extend([0.0] * int(RATE * pause))
    return proben


def toene():
    ordner = os.path.join(HIER, "toene")
    os.makedirs(ordner, exist_ok=True)
    horn = (1.0, 0.6, 0.4, 0.25, 0.15)
    schreibe_wav(os.path.join(ordner, "SMS-Ton-Schiffshorn.wav"),
                 folge(ton(196, 0.35, horn, 0.04), ton(196, 0.6, horn, 0.04), pause=0.08))
    schreibe_wav(os.path.join(ordner, "Ping.wav"), ton(1760, 0.6, (1.0, 0.2), 0.002, 0.15))
    schreibe_wav(os.path.join(ordner, "Eine-Neue-Nachricht.wav"),
                 folge(ton(660, 0.25, (1.0, 0.3), 0.005, 0.12), ton(880, 0.25, (1.0, 0.3), 0.005, 0.12),
                       ton(1320, 0.5, (1.0, 0.3), 0.005, 0.2), pause=0.03))
    schreibe_wav(os.path.join(ordner, "Schiffshorngeraeusche.wav"), ton(82, 1.6, horn, 0.15, vibrato=0.004))
    schreibe_wav(os.path.join(ordner, "Timba-Sound-Effect-Acapella.wav"),
                 folge(*[ton(f, 0.12, (1.0, 0.5, 0.2), 0.003, 0.05) for f in (392, 523, 392, 587, 659)], pause=0.04))
    schreibe_wav(os.path.join(ordner, "Fairydust-Sound.wav"),
                 folge(*[ton(f, 0.18, (1.0, 0.1), 0.002, 0.09) for f in (1319, 1568, 1760, 2093, 2349, 2637, 3136)],
                       pause=0.0))


if __name__ == "__main__":
    bilder()
    toene()
