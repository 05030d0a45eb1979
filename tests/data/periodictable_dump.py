"""Densities and natural isotopes from python3-periodictable as a CSV, for
the cross-check of the element data: z,symbol,density,mass numbers."""
import sys

import periodictable


def main(path):
    with open(path, "w", encoding="utf-8") as out:
        out.write("z,symbol,density,natural\n")
        for z in range(1, 110):
            e = periodictable.elements[z]
            density = "" if e.density is None else repr(float(e.density))
            natural = " ".join(str(a) for a in e.isotopes if e[a].abundance > 0)
            out.write(f"{z},{e.symbol},{density},{natural}\n")


if __name__ == "__main__":
    main(sys.argv[1])
