#!/usr/bin/env python3
"""Draws the balance report from the simulator's runs: PNG plots and docs/balance.md.

Usage: balance_report.py RUNS_CSV DOCS_DIR
"""
import csv
import statistics
import sys
from collections import defaultdict
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

MODES = {0: "career", 1: "endless one-way", 2: "endless two-way"}
UPGRADES = ("first-start", "top")
AIRCRAFT = range(5)
# The garage's prices: aircraft N costs N x 2500; an upgrade from level L to L+1 costs (L - 2) x 150.
AIRCRAFT_PRICE_STEP = 2500
TOP_LEVEL = 10


def upgrade_price(level):
    return max((level - 2) * 150, 0)


def load(path):
    runs = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            for key in row:
                if key != "outcome":
                    row[key] = float(row[key])
            row["mode"] = int(row["mode"])
            row["level"] = int(row["level"])
            row["aircraft"] = int(row["aircraft"])
            # Top upgrades are level 10 everywhere; first-start levels are below it.
            row["upgrades"] = "top" if row["engine"] == TOP_LEVEL and row["handling"] == TOP_LEVEL else "first-start"
            runs.append(row)
    return runs


def mean(values, default=0.0):
    values = list(values)
    return statistics.fmean(values) if values else default


def money_per_minute(runs):
    minutes = sum(r["seconds"] for r in runs) / 60
    return sum(r["money_total"] for r in runs) / minutes if minutes > 0 else 0.0


def select(runs, **want):
    return [r for r in runs if all(r[k] == v for k, v in want.items())]


def plot_money(runs, out):
    fig, axes = plt.subplots(1, 2, figsize=(12, 4.5), sharey=True)
    width = 0.27
    for ax, upgrades in zip(axes, UPGRADES):
        for i, mode in enumerate(MODES):
            values = [money_per_minute(select(runs, mode=mode, aircraft=a, upgrades=upgrades)) for a in AIRCRAFT]
            ax.bar([a + (i - 1) * width for a in AIRCRAFT], values, width, label=MODES[mode])
        ax.set_title(f"{upgrades} upgrades")
        ax.set_xlabel("aircraft")
        ax.set_xticks(list(AIRCRAFT))
        ax.grid(axis="y", alpha=0.3)
    axes[0].set_ylabel("money per minute of play (before the double reward)")
    axes[0].legend()
    fig.tight_layout()
    fig.savefig(out / "balance-money-per-minute.png", dpi=90)
    plt.close(fig)


def career_table(runs, upgrades):
    table = {}
    for a in AIRCRAFT:
        for level in range(1, 31):
            sample = select(runs, mode=0, aircraft=a, upgrades=upgrades, level=level)
            if not sample:
                continue
            passed = [r for r in sample if r["outcome"] == "finished-stars"]
            table[a, level] = (len(passed) / len(sample), mean((r["time_left"] for r in passed), None))
    return table


def plot_career(runs, out):
    fig, axes = plt.subplots(2, 2, figsize=(12, 7), sharex=True)
    for column, upgrades in enumerate(UPGRADES):
        table = career_table(runs, upgrades)
        for a in AIRCRAFT:
            levels = [lv for lv in range(1, 31) if (a, lv) in table]
            axes[0][column].plot(levels, [100 * table[a, lv][0] for lv in levels], marker=".", label=f"aircraft {a}")
            left = [(lv, table[a, lv][1]) for lv in levels if table[a, lv][1] is not None]
            axes[1][column].plot([lv for lv, _ in left], [t for _, t in left], marker=".", label=f"aircraft {a}")
        axes[0][column].set_title(f"career, {upgrades} upgrades")
        axes[0][column].set_ylabel("passed (finished with the stars), %")
        axes[1][column].set_ylabel("time left when passed, s")
        axes[1][column].set_xlabel("level")
        for ax in axes[:, column]:
            ax.grid(alpha=0.3)
    axes[0][0].legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(out / "balance-career.png", dpi=90)
    plt.close(fig)


def plot_distributions(runs, out):
    fig, axes = plt.subplots(1, 2, figsize=(12, 4.5))
    for mode in (1, 2):
        sample = select(runs, mode=mode, upgrades="first-start")
        axes[0].hist([r["score"] for r in sample], bins=30, alpha=0.6, label=MODES[mode])
        axes[1].hist([r["seconds"] for r in sample], bins=30, alpha=0.6, label=MODES[mode])
    axes[0].set_xlabel("score")
    axes[1].set_xlabel("duration, s (300 = capped at five minutes)")
    for ax in axes:
        ax.set_ylabel("runs")
        ax.legend()
        ax.grid(alpha=0.3)
    fig.suptitle("endless runs, every aircraft at first-start upgrades")
    fig.tight_layout()
    fig.savefig(out / "balance-distributions.png", dpi=90)
    plt.close(fig)


def best_paying(runs, aircraft, upgrades="first-start"):
    """The mode that pays this aircraft best per run (with the double reward), and that pay."""
    options = []
    for mode in MODES:
        sample = select(runs, mode=mode, aircraft=aircraft, upgrades=upgrades)
        if mode == 0:
            sample = [r for r in sample if r["level"] <= 5]  # a new player's career levels
        if sample:
            options.append((mean(r["money_after_double"] for r in sample), mode))
    return max(options) if options else (0.0, 0)


def first_start_level(runs, aircraft):
    sample = select(runs, aircraft=aircraft, upgrades="first-start")
    return int(sample[0]["engine"]) if sample else 0


def plot_affordability(runs, out):
    pay0, mode0 = best_paying(runs, 0)
    fig, axes = plt.subplots(1, 2, figsize=(12, 4.5))
    prices = [a * AIRCRAFT_PRICE_STEP for a in range(1, 5)]
    axes[0].bar(range(1, 5), [p / pay0 if pay0 else 0 for p in prices])
    axes[0].set_xlabel("aircraft")
    axes[0].set_ylabel(f"runs of aircraft 0 ({MODES[mode0]}, double reward)")
    axes[0].set_title("runs to afford each aircraft")
    axes[0].set_xticks(range(1, 5))
    for a in AIRCRAFT:
        pay, _ = best_paying(runs, a)
        start = first_start_level(runs, a)
        levels = list(range(start + 1, TOP_LEVEL + 1))
        cost, cumulative = 0, []
        for level in levels:
            cost += upgrade_price(level - 1)
            cumulative.append(cost / pay if pay else 0)
        axes[1].plot(levels, cumulative, marker=".", label=f"aircraft {a}")
    axes[1].set_xlabel("upgrade level of one attribute")
    axes[1].set_ylabel("runs of that aircraft (best mode, double reward)")
    axes[1].set_title("runs to afford each upgrade level")
    axes[1].legend(fontsize=8)
    for ax in axes:
        ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(out / "balance-affordability.png", dpi=90)
    plt.close(fig)


def findings(runs):
    lines = []
    table = career_table(runs, "first-start")
    rate = {lv: mean(table[a, lv][0] for a in AIRCRAFT if (a, lv) in table) for lv in range(1, 31)}
    jumps = sorted(((rate[lv - 1] - rate[lv], lv) for lv in range(2, 31)), reverse=True)
    below = [lv for lv in range(1, 31) if rate[lv] < 0.5]
    if jumps:
        drop, level = jumps[0]
        lines.append(
            f"- **Where the difficulty jumps.** With first-start upgrades the career pass rate falls most "
            f"between levels {level - 1} and {level} ({100 * rate[level - 1]:.0f}% to {100 * rate[level]:.0f}%); "
            + (f"from level {below[0]} on fewer than half the runs pass." if below else "every level passes more often than not.")
        )
    mpm0 = money_per_minute(select(runs, aircraft=0, upgrades="first-start", mode=2))
    worth = []
    for a in range(1, 5):
        gain = money_per_minute(select(runs, aircraft=a, upgrades="first-start", mode=2)) - mpm0
        worth.append((gain / (a * AIRCRAFT_PRICE_STEP), a, gain))
    ratio, best, gain = max(worth)
    lines.append(
        f"- **Which aircraft to buy first.** Aircraft {best} adds the most two-way money per minute for its price "
        f"({gain:+.0f} a minute over aircraft 0 for {best * AIRCRAFT_PRICE_STEP}); "
        + ", ".join(f"aircraft {a}: {g:+.0f}" for _, a, g in sorted(worth, key=lambda w: w[1]))
        + "."
    )
    for mode in (1, 2):
        sample = select(runs, mode=mode, upgrades="first-start")
        lines.append(
            f"- {MODES[mode].capitalize()}: {money_per_minute(sample):.0f} money a minute before the double reward; "
            f"median run {statistics.median(r['seconds'] for r in sample):.0f} s, "
            f"{100 * mean(r['outcome'] == 'capped' for r in sample):.0f}% still going at five minutes."
        )
    career = select(runs, mode=0, upgrades="first-start")
    lines.append(f"- Career: {money_per_minute(career):.0f} money a minute over levels 1 to 30.")
    return lines


def survival(runs):
    sample = select(runs, mode=2, aircraft=0, upgrades="first-start")
    if not sample:
        return "no two-way runs were flown"
    reached6 = [r for r in sample if r["step"] >= 6]
    several = [r for r in sample if r["seconds"] >= 180]
    capped = [r for r in sample if r["outcome"] == "capped"]
    seeds = f"{int(min(r['seed'] for r in sample))} to {int(max(r['seed'] for r in sample))}"
    return (
        f"Over seeds {seeds} ({len(sample)} runs) of endless two-way with aircraft 0 at first-start upgrades, "
        f"{len(reached6)} reached step 6; {len(several)} ({100 * len(several) / len(sample):.0f}%) flew three minutes "
        f"or more and {len(capped)} ({100 * len(capped) / len(sample):.0f}%) were still flying at five minutes "
        f"(median {statistics.median(r['seconds'] for r in sample):.0f} s)."
    )


def main():
    runs = load(sys.argv[1])
    docs = Path(sys.argv[2])
    plots = docs  # beside the page, where the repository keeps its documents' images
    plot_money(runs, plots)
    plot_career(runs, plots)
    plot_distributions(runs, plots)
    plot_affordability(runs, plots)
    counts = defaultdict(int)
    for r in runs:
        counts[r["mode"]] += 1
    text = f"""# Balance

Written by `scripts/balance` from {len(runs)} runs flown by the autopilot with the balance simulator
(`jetlane --simulate`): {counts[1]} endless one-way and {counts[2]} endless two-way runs of at most five
minutes, and {counts[0]} career runs over levels 1 to 30; each with the five aircraft at their
first-start upgrades and at their top ones, each on a scratch store. Run it again after changing the
tuning; the figures below are this sweep's. The autopilot is a decent player, not a great one, so
the figures describe a decent player.

## What the runs show

{chr(10).join(findings(runs))}

## The autopilot

{survival(runs)}

## Money per minute

What a minute of play banks, before the results screen's double reward (which pays a run's money
once more), by mode and aircraft.

![money per minute](balance-money-per-minute.png)

## The career

The share of runs that finish with the stars the level asks for, and the time left when they do.

![career](balance-career.png)

## Scores and durations

![distributions](balance-distributions.png)

## Runs to afford the garage

A new player's runs (aircraft 0 at first-start upgrades, in the mode that pays it best per run, with
the double reward taken) to afford each aircraft's price; and with each aircraft, the runs to raise
one attribute from its first-start level to each level up to 10.

![affordability](balance-affordability.png)

## The simulator

`jetlane --simulate RUNS [--mode M] [--level L] [--aircraft A] [--upgrades first|top] [--jobs N]
[--max-minutes T] [--seed S]` flies RUNS runs with seeds S, S+1, ... (S is 1 unless given), headless with
the autopilot, in N processes at once (the machine's cores unless given), each run on a scratch store
holding only the aircraft (owned, flown, its upgrades as on a first start or at level 10) and the mode
and level. A run still going after T minutes of game time (5 unless given) is ended by the autopilot
diving into the traffic, so the results screen prices it as the game prices any run, and is marked
`capped`. On the results screen the simulator watches the advert for the double reward. Standard
output gets a header and one line per run in seed order; the terminal a progress line.

| column | what it holds |
|---|---|
| seed, mode, level, aircraft | the run's seed; 0 career, 1 endless one-way, 2 endless two-way; the career level; the aircraft, 0 to 4 |
| engine, brakes, handling | the aircraft's upgrade levels |
| outcome | `crash`, `time-up`, `finished-stars`, `finished-no-stars`, or `capped` |
| seconds | game time from the start to the run's end (T for a capped run) |
| distance_km, score, near_misses, coins, stars | the run's figures |
| hits | vehicles hit before the end (a capped run's final dive not counted) |
| step | the difficulty step reached, 1 to 6 |
| time_left | a career run's time left at its end |
| money_distance, money_coins, money_high_speed, money_near_misses, money_opposite_lane, money_finish | the results screen's pricing lines |
| money_total | what the run banked |
| money_after_double | the money held after the double reward was paid |
"""
    (docs / "balance.md").write_text(text)
    print(f"balance: wrote {docs / 'balance.md'} and its plots {docs / 'balance-*.png'}")


if __name__ == "__main__":
    main()
