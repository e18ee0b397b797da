"""Reads the tab-separated tables that describe each file."""

import shlex
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Each table with the folder of the build directory that receives its files.
TABLES = {
    "standin/data/paths.tsv": "served",
    "art/data/samples.tsv": "served",
    "art/data/resources.tsv": "resources",
}


class RowError(Exception):
    """A fault in a table, worded like a compiler's message."""

    def __init__(self, place, problem):
        super().__init__(place, problem)

    def __str__(self):
        return "{}: error: {}".format(*self.args)


@dataclass(frozen=True)
class Row:
    """One file to make."""

    place: str
    id: int | None
    name: str
    folder: str
    size: tuple[int, int] | None
    kind: str
    parameters: dict[str, str]

    @property
    def output(self):
        return f"{self.folder}/{self.name}"


def parse(line, place, folder):
    try:
        number, name, size, kind, *rest = line.split("\t")
        width, _, height = size.partition("x")
        return Row(place, None if number == "-" else int(number), name, folder,
                   None if size == "-" else (int(width), int(height)), kind,
                   dict(word.split("=", 1) for word in shlex.split(" ".join(rest))))
    except ValueError as error:
        raise RowError(place, f"expected id, value, size, kind and key=value parameters ({error})") from None


def read(table, folder):
    last_id = -1
    for number, line in enumerate((ROOT / table).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        row = parse(line, f"{table}:{number}", folder)
        if row.id is not None:
            if row.id <= last_id:
                raise RowError(row.place, f"id {row.id} must be greater than {last_id}")
            last_id = row.id
        # The client downloads every value with a full stop, and waits for ever for one that is not served.
        if (row.kind == "prefix") == ("." in row.name):
            raise RowError(row.place, "a file name needs a full stop, and a prefix must have none")
        if row.kind != "prefix":
            yield row


def read_all():
    """The rows of every table that stand for a file."""
    rows = {}
    for table, folder in TABLES.items():
        for row in read(table, folder):
            if rows.setdefault(row.output, row) is not row:
                raise RowError(row.place, f"{row.name} is already made by {rows[row.output].place}")
    return list(rows.values())
