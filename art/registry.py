"""Knows the function behind each kind, and calls it with a row's parameters."""

import importlib
import inspect
import pkgutil
from functools import cache

import cairo

from .table import ROOT, RowError

_kinds = {}


def kind(function):
    """Makes a function a kind of that name. A picture takes (context, width, height, ...) and draws."""
    _kinds[function.__name__] = function
    return function


@cache
def _load_kinds():
    for module in pkgutil.iter_modules([str(ROOT / "art/kinds")]):
        importlib.import_module(f"art.kinds.{module.name}")


def function_of(row):
    _load_kinds()
    if row.kind not in _kinds:
        raise RowError(row.place, f"there is no kind '{row.kind}'")
    return _kinds[row.kind]


def _call(row, *leading):
    """A parameter whose default is a number is passed as a number of that type."""
    function = function_of(row)
    defaults = {name: value.default for name, value in inspect.signature(function).parameters.items()}
    try:
        return function(*leading, **{
            name: type(defaults[name])(value) if isinstance(defaults.get(name), (int, float)) else value
            for name, value in row.parameters.items()})
    except (TypeError, ValueError, KeyError) as error:
        raise RowError(row.place, f"{row.kind} cannot use these parameters: {error!r}") from error


def picture_of(row):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *row.size)
    _call(row, cairo.Context(surface), *row.size)
    return surface


def write(row, file):
    """A row without a size is a sound, whose kind returns the bytes of the file."""
    if row.size:
        picture_of(row).write_to_png(str(file))
    else:
        file.write_bytes(_call(row))
