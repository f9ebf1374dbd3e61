#!/usr/bin/env python3
"""Tests of tools/data/build_reference_data.py on small hand-made tables, so they need none of
the source data: the cooking model of dishes, the beta-carotene rules, the portions and the
daily reference intakes."""

import sys
import unittest
from decimal import Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "data"))
import build_reference_data as tool  # noqa: E402


def row(protein, fat, carbohydrate, kcal):
    return {"Protein_(g)": protein, "Lipid_Tot_(g)": fat, "Carbohydrt_(g)": carbohydrate,
            "Energ_Kcal": kcal}


# A meat (group 1700) raw and cooked by dry heat, and an onion. One fillet of the meat weighs
# 200 g raw and 150 g cooked, so its yield is 0.75.
ROWS = {"M": row("16", "24", "0", "280"), "MC": row("24", "20", "0", "276"),
        "O": row("1", "0", "10", "40")}
GROUPS = {"M": "1700", "MC": "1700", "O": "1100"}
WEIGHTS = {"M": [("1", "oz", "28.35"), ("1", "fillet", "200")],
           "MC": [("3", "oz", "85"), ("1", "fillet", "150")]}


def dish(method, dish_yield, meat):
    return {"name": "test", "method": method, "yield": dish_yield,
            "ingredients": [meat, {"ndb": "O", "grams": 200}]}


def values(d):
    return dict(tool.dish_values(d, ROWS, WEIGHTS, GROUPS))


class CookingModel(unittest.TestCase):
    def test_grilled_meat_enters_cooked_in_its_cooked_weight(self):
        # Meat 1000 g x 0.75 = 750 g cooked; onion 200 g x 0.5 = 100 g; dish 850 g.
        # Protein 750 x 0.24 + 200 x 0.01 = 182 g; fat 750 x 0.20 = 150 g; carbohydrate
        # 200 x 0.10 = 20 g; energy 750 x 2.76 + 200 x 0.40 = 2150 kcal; per 100 g of 850 g:
        self.assertEqual(values(dish("grilled", 0.5, {"ndb": "M", "cooked": "MC", "grams": 1000})),
                         {"Protein": "21.41", "Fat": "17.65", "Hydrocarbon": "2.35",
                          "Calorie": "253"})

    def test_stewed_meat_keeps_its_fat_and_the_yield_applies_to_all(self):
        # Raw 1200 g x 0.75 = 900 g. Protein 160 + 2 = 162 g; fat 240 g; carbohydrate 20 g;
        # energy 2800 + 80 = 2880 kcal; per 100 g of 900 g:
        self.assertEqual(values(dish("stewed", 0.75, {"ndb": "M", "grams": 1000})),
                         {"Protein": "18", "Fat": "26.67", "Hydrocarbon": "2.22",
                          "Calorie": "320"})

    def test_a_dish_that_would_miss_or_misuse_the_model_is_refused(self):
        cases = [
            ("grilled meat without its cooked row", dish("grilled", 1, {"ndb": "M", "grams": 1})),
            ("stewed meat given a cooked row",
             dish("stewed", 1, {"ndb": "M", "cooked": "MC", "grams": 1})),
            ("no method", dish(None, 1, {"ndb": "M", "grams": 1})),
        ]
        for what, d in cases:
            with self.subTest(what), self.assertRaises(tool.DataError):
                values(d)

    def test_yield_comes_from_the_same_piece_else_from_a_pound_of_raw_meat(self):
        self.assertEqual(tool.cooking_yield("M", "MC", WEIGHTS), Decimal("0.75"))
        pound = {"C": [("1", "unit, cooked (yield from 1 lb raw meat)", "313")]}
        self.assertEqual(tool.cooking_yield("R", "C", pound), Decimal(313) / Decimal("453.6"))
        # Ounces weigh the same raw and cooked, and a yield with bone says nothing of the meat.
        for weights in ({"M": [("1", "oz", "28.35")], "MC": [("1", "oz", "28.35")]},
                        {"C": [("1", "piece, cooked, excluding refuse (yield from 1 lb raw meat "
                                     "with refuse)", "242")]}):
            with self.subTest(weights), self.assertRaises(tool.DataError):
                tool.cooking_yield("M", "MC" if "MC" in weights else "C", weights)


class Carotene(unittest.TestCase):
    def test_carotene_is_given_zero_estimated_or_refused(self):
        cases = [  # beta-carotene, vitamin A IU, curated note, result (None: refused)
            ("12", "100", "", "12"),
            ("", "0", "", "0"),
            ("", "7718", "from vitamin A", "4631"),  # 7718 x 0.6 = 4630.8
            ("", "40", "from vitamin A", "24"),
            ("", "5", "", None),                    # unmeasured, not asked to estimate
            ("3", "5", "from vitamin A", None),     # measured: no estimate in its place
            ("", "", "from vitamin A", None),       # nothing to estimate from
        ]
        for beta, iu, note, expected in cases:
            source = {"Beta_Carot_(µg)": beta, "Vit_A_IU": iu}
            with self.subTest(beta=beta, iu=iu, note=note):
                if expected is None:
                    with self.assertRaises(tool.DataError):
                        tool.carotene(source, "x", note)
                else:
                    self.assertEqual(tool.carotene(source, "x", note), expected)


class Portions(unittest.TestCase):
    MEASURES = {("cup, chopped", ""): "stəkan (doğranmış)", ("oz", ""): "",
                ("cherry", ""): "ədəd", ("cherry", "T"): "ədəd (çeri pomidor)",
                ("cup, diced", ""): "stəkan (doğranmış)",
                ("cup (4 fl oz)", ""): "yarım stəkan"}

    def test_measures_are_named_with_amount_and_grams(self):
        weights = {"T": [("1", "cup, chopped", "180"), ("1", "oz", "28.35"), (".5", "cup, chopped",
                                                                            "90.0"),
                         ("1", "cherry", "17"), ("10", "cherry", "8.25")]}
        self.assertEqual(tool.food_portions("T", weights, self.MEASURES), [
            ("1 stəkan (doğranmış), 180 q", "180"),
            ("½ stəkan (doğranmış), 90 q", "90"),
            ("1 ədəd (çeri pomidor), 17 q", "17"),
            ("10 ədəd (çeri pomidor), 8,3 q", "8.25"),
        ])

    def test_an_unnamed_measure_or_amount_is_refused(self):
        for weights in ({"T": [("1", "cup, sliced", "100")]}, {"T": [("1.2", "cup, chopped", "9")]}):
            with self.subTest(weights), self.assertRaises(tool.DataError):
                tool.food_portions("T", weights, self.MEASURES)

    def test_portions_that_read_alike_or_halve_a_half_are_refused(self):
        cases = [
            ("one measure at two weights",
             [("1", "cup, chopped", "180"), ("1", "cup, chopped", "150")]),
            ("two measures of one name", [("1", "cup, chopped", "180"), ("1", "cup, diced", "150")]),
            ("half of a half cup", [(".5", "cup (4 fl oz)", "66")]),
            ("two half cups", [("2", "cup (4 fl oz)", "240")]),
        ]
        for what, measures in cases:
            with self.subTest(what), self.assertRaises(tool.DataError):
                tool.food_portions("T", {"T": measures}, self.MEASURES)
        # The source repeating a measure at the same weight is no fault; one half cup reads right.
        weights = {"T": [("1", "cup (4 fl oz)", "120"), ("1", "cup, chopped", "180"),
                         ("1", "cup, chopped", "180")]}
        self.assertEqual(tool.food_portions("T", weights, self.MEASURES), [
            ("1 yarım stəkan, 120 q", "120"), ("1 stəkan (doğranmış), 180 q", "180")])
        with self.assertRaises(tool.DataError):
            tool.dish_portions({"name": "d", "portions": [{"name": "boşqab", "grams": 300},
                                                          {"name": "boşqab", "pieces": 2}]},
                               Decimal(850))

    def test_dish_portions_are_servings_or_pieces_of_the_cooked_dish(self):
        d = {"name": "d", "portions": [{"name": "boşqab", "grams": 300},
                                       {"name": "ədəd", "grams": 7.5},
                                       {"name": "dilim", "pieces": 8}]}
        # 850 g cooked in 8 pieces: 106.25 g, shown and entered as 106 g.
        self.assertEqual(tool.dish_portions(d, Decimal(850)), [
            ("1 boşqab, 300 q", "300"), ("1 ədəd, 7,5 q", "7.5"), ("1 dilim, 106 q", "106")])
        for portion in ({"name": "x"}, {"name": "x", "grams": 1, "pieces": 2},
                        {"name": "x", "grams": 0}):
            with self.subTest(portion), self.assertRaises(tool.DataError):
                tool.dish_portions({"name": "d", "portions": [portion]}, Decimal(850))


def intakes(**changed):
    """One row per food value, each valid; `changed` replaces fields of named rows."""
    rows = [{"element": e, "amount": "1", "unit": tool.FOOD_UNITS[e], "kind": "reference",
             "basis": "test"} for e, _ in tool.FOOD_FIELDS]
    for r in rows:
        r.update(changed.get(r["element"], {}))
    return rows


class ReferenceIntakes(unittest.TestCase):
    def test_every_food_value_is_written_in_order_with_its_kind(self):
        text = tool.reference_intakes_text(intakes(
            Natrium={"kind": "limit", "amount": "2000"},
            Karotin={"kind": "none", "amount": ""}))
        self.assertIn('<Intake Name="Natrium">\n      <Kind>limit</Kind>\n'
                      '      <Amount>2000</Amount>', text)
        self.assertIn('<Intake Name="Karotin">\n      <Kind>none</Kind>\n    </Intake>', text)
        order = [e for e, _ in tool.FOOD_FIELDS]
        self.assertEqual(sorted(order, key=text.index), order)

    def test_a_figure_that_does_not_fit_the_food_files_is_refused(self):
        cases = [
            ("another unit", intakes(Demir={"unit": "µg"})),
            ("an unknown kind", intakes(Demir={"kind": "goal"})),
            ("no amount for a reference", intakes(Demir={"amount": ""})),
            ("an amount for none", intakes(Karotin={"kind": "none"})),
            ("a zero amount", intakes(Demir={"amount": "0"})),
            ("no source", intakes(Demir={"basis": ""})),
            ("a value left out", intakes()[1:]),
            ("a value twice", intakes() + intakes()[:1]),
            ("not a food value", intakes() + [dict(intakes()[0], element="Zinc")]),
        ]
        for what, rows in cases:
            with self.subTest(what):
                with self.assertRaises(tool.DataError):
                    tool.reference_intakes_text(rows)


if __name__ == "__main__":
    unittest.main()
