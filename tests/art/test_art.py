"""The art generator and its tables."""

import tempfile
import unittest
from pathlib import Path

from art import build, table


def rows(*lines):
    return [table.parse(line, "row", "served") for line in lines]


class BuildTest(unittest.TestCase):
    BUTTON = "1\tok.png\t80x40\tbutton\tcaption=OK"
    SOUND = "2\tdeal.wav\t-\tswish"

    def setUp(self):
        self.directory = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def update(self, *lines):
        return build.update(rows(*lines), self.directory)

    def test_makes_only_what_changed_and_always_the_same_bytes(self):
        self.assertEqual(self.update(self.BUTTON, self.SOUND), ["served/ok.png", "served/deal.wav"])
        self.assertEqual(self.update(self.BUTTON, self.SOUND), [])
        self.assertEqual(self.update(self.BUTTON + " tone=red", self.SOUND), ["served/ok.png"])

        sound = self.directory / "served/deal.wav"
        first = sound.read_bytes()
        sound.unlink()
        self.assertEqual(self.update(self.SOUND), ["served/deal.wav"])
        self.assertEqual(sound.read_bytes(), first)
        self.assertFalse((self.directory / "served/ok.png").exists())

    def test_a_faulty_row_is_named(self):
        for line in ("1\ta.png\t80\tbutton", "1\ta.png\t80x40\tsofa", self.BUTTON + " tone=mauve",
                     self.BUTTON + " colour=red"):
            with self.subTest(line), self.assertRaisesRegex(table.RowError, "^row: error"):
                self.update(line)


class PathTableTest(unittest.TestCase):
    def test_lists_every_file_that_the_client_builds_from_a_prefix(self):
        lines = (table.ROOT / "standin/data/paths.tsv").read_text(encoding="utf-8").splitlines()
        values = {row.id: row.name for row in rows(*(line for line in lines if line[:1].isdigit()))}
        series = {345: range(1, 38), 390: range(11), 558: range(11), 568: range(1, 13), 581: range(1, 15),
                  522: [f"{avatar:02}" for avatar in range(34)]}
        wanted = {f"{values[prefix]}{ending}.png" for prefix, endings in series.items() for ending in endings}
        self.assertEqual(wanted - set(values.values()), set())
