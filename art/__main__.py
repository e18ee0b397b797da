"""The command line; run `/usr/bin/python3 -m art --help` in the project's root."""

import argparse
import sys
from pathlib import Path

from . import build, sheet, table


def main():
    parser = argparse.ArgumentParser(prog="art")
    commands = parser.add_subparsers(dest="command", required=True)
    command = commands.add_parser("build", help="bring the files of every table up to date")
    command.add_argument("directory", type=Path, help="the build directory")
    command = commands.add_parser("sheet", help="draw pictures side by side, with their ids")
    command.add_argument("output", type=Path, help="the PNG file to write")
    command.add_argument("filters", nargs="*", help="ids, ranges such as 774-826, kinds or beginnings of file names")
    arguments = parser.parse_args()
    try:
        rows = table.read_all()
        if arguments.command == "build":
            build.update(rows, arguments.directory)
        else:
            sheet.write(rows, arguments.filters, arguments.output)
    except table.RowError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
