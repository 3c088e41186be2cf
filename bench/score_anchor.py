"""DOGRUN2 --score's table of the first three by rating, from the cards' own rating column: what
a short script with Python's csv module does of the same cards, for the benchmarks to measure
the program against. A listed dog without a finish did not run; ties keep the card's order."""
import csv, math, sys

Z = 1.959963984540054  # 95%: as many standard errors either side


def one(x):  # to one place, halves away from zero
    a = abs(x) * 10
    return math.copysign(math.floor(a) + (a - math.floor(a) >= 0.5), x) / 10


def wilson(k, n):
    r, z2 = k / n, Z * Z
    c = (r + z2 / (2 * n)) / (1 + z2 / n)
    h = Z / (1 + z2 / n) * math.sqrt(r * (1 - r) / n + z2 / (4 * n * n))
    return "%.1f-%.1f%%" % (one(100 * max(0.0, c - h)), one(100 * min(1.0, c + h)))


races, skipped, ranks = 0, 0, [[] for _ in range(3)]  # each rank: (finish, paid cents) a race
for name in sys.argv[1:]:
    with open(name, newline="", encoding="utf-8-sig") as f:
        dogs = [d for d in csv.DictReader(f) if d["listed"] in "Yy" and d["fin"]]
    if not dogs:
        skipped += 1
        continue
    races += 1
    dogs.sort(key=lambda d: -int(d["rating"]))
    for rank, d in enumerate(dogs[:3]):
        paid = round(float(d["paid"].lstrip("$")) * 100) if d["paid"] else 0
        ranks[rank].append((int(d["fin"]), paid))

cents = lambda c: "%s%d.%02d" % ("-" if c < 0 else "", abs(c) // 100, abs(c) % 100)
print("Races with results: %d; cards without results, skipped: %d\n" % (races, skipped))
rows, under = [], []
for rank, bets in enumerate(ranks, 1):
    n, wins, top3 = len(bets), sum(f == 1 for f, _ in bets), sum(f <= 3 for f, _ in bets)
    stake, back = 200 * n, sum(p for _, p in bets)
    rows.append([str(rank), str(n), str(wins), "%.1f%%" % one(100 * wins / n), str(top3),
                 cents(stake), cents(back), cents(back - stake), "%+.1f%%" % one(100 * (back - stake) / stake)])
    dollars = squares = 0.0  # added up race by race, as the program adds them
    for _, p in bets:
        dollars += p / 100
    ratio, staked = dollars / (2.0 * n), 2.0 * n
    for _, p in bets:
        squares += (p / 100 - ratio * 2.0) ** 2
    half = Z * math.sqrt(n / (n - 1) * squares) / staked
    under.append([wilson(wins, n), "%.1f%% %s" % (one(100 * top3 / n), wilson(top3, n)),
                  "%+.1f to %+.1f%%" % (one(100 * max(-1.0, ratio - 1 - half)), one(100 * (ratio - 1 + half)))])
# Each column as wide as its heading or its widest figure; the intervals end where the program ends them.
heads = ["RANK", "RACES", "WINS", "STRIKE", "FIRST 3", "STAKE $", "BACK $", "NET $", "RETURN"]
w = [max([least] + [len(r[c]) for r in rows]) for c, least in enumerate([4, 5, 4, 6, 7, 7, 6, 6, 7])]
line = lambda cells: "  ".join(x.rjust(w[c]) for c, x in enumerate(cells))
print(line(heads))
for r, u in zip(rows, under):
    print(line(r))
    print("95%:".rjust(w[1] + 4) + u[0].rjust(w[2] + w[3] + 7) + u[1].rjust(w[4] + w[5] + 6) + u[2].rjust(w[6] + w[7] + w[8] + 5))
print("\nUnder each rank, the 95% intervals: of the strike rate; of the rate of finishes in\n"
      "the first three, after that rate; of the return on stake.")
