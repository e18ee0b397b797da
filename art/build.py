"""Makes the files whose row or drawing code changed since the last run, and removes those without a row."""

import hashlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import cache, partial
from pathlib import Path
from types import ModuleType

from . import registry

STATE_FILE = "art-state.json"
WORKERS = 4


def _collect_imports(name, found):
    found.add(name)
    for value in vars(sys.modules[name]).values():
        owner = value.__name__ if isinstance(value, ModuleType) else getattr(value, "__module__", None) or ""
        if owner.startswith("art.") and owner not in found:
            _collect_imports(owner, found)
    return found


@cache
def _code_digest(module):
    """Covers a module and every module of this package that it draws with."""
    files = (Path(sys.modules[name].__file__) for name in sorted(_collect_imports(module, set())))
    return hashlib.sha1(b"".join(file.read_bytes() for file in files)).hexdigest()


def _fingerprint(row):
    recipe = (row.size, row.kind, row.parameters, _code_digest(registry.function_of(row).__module__))
    return hashlib.sha1(repr(recipe).encode()).hexdigest()


def _make(directory, row):
    # A running stand-in must never serve half a file.
    file = directory / row.output
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(file.name + ".part")
    registry.write(row, draft)
    draft.replace(file)


def _save(state, fingerprints):
    state.parent.mkdir(parents=True, exist_ok=True)
    draft = state.with_suffix(".part")
    draft.write_text(json.dumps(fingerprints, indent=0))
    draft.replace(state)


def update(rows, directory):
    """Returns the files that had to be made."""
    state = directory / STATE_FILE
    made = json.loads(state.read_text()) if state.exists() else {}
    wanted = {row.output: _fingerprint(row) for row in rows}
    for output in made.keys() - wanted.keys():
        (directory / output).unlink(missing_ok=True)
    stale = [row for row in rows if made.get(row.output) != wanted[row.output] or not (directory / row.output).exists()]
    if stale:
        # Should this run fail half way, the next one must not trust the files that it touched.
        _save(state, made | {row.output: None for row in stale})
        with ProcessPoolExecutor(min(WORKERS, len(stale))) as pool:
            list(pool.map(partial(_make, directory), stale, chunksize=8))
    _save(state, wanted)
    return [row.output for row in stale]
