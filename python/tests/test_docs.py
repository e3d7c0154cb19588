"""docs/python.md runs as written: its python blocks in order, in one namespace, in a folder
with a copy of the example cases (and the screen libraries the basis reads), each block's
printed text the output block after it."""

import contextlib
import io
import os
import pathlib
import re
import shutil
import sys

import pytest

import tessaly

DOCS = pathlib.Path(os.environ["TESSALY_DOCS"])
BLOCK = re.compile(r"```(python|output)\n(.*?)```", re.S)


def session():
    """The (code, output) pairs of the guide: output None where no output block follows."""
    blocks = BLOCK.findall((DOCS / "python.md").read_text(encoding="utf-8"))
    pairs = []
    for kind, text in blocks:
        if kind == "python":
            pairs.append([text, None])
        else:
            assert pairs and pairs[-1][1] is None, "an output block with no code before it"
            pairs[-1][1] = text
    return pairs


def test_the_guide_runs_as_written(tmp_path, monkeypatch):
    shutil.copytree(DOCS.parent / "examples", tmp_path / "examples")
    for library in pathlib.Path.cwd().glob("*"):
        if library.suffix in (".PIC", ".inp"):
            shutil.copy(library, tmp_path / library.name)
    monkeypatch.chdir(tmp_path)
    monkeypatch.setitem(sys.modules, "tessaly", tessaly)
    pairs = session()
    assert len(pairs) >= 8
    namespace = {}
    for number, (code, output) in enumerate(pairs, 1):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            exec(compile(code, f"docs/python.md block {number}", "exec"), namespace)
        if output is not None:
            assert printed.getvalue() == output, f"block {number}:\n{code}"
    assert (tmp_path / "REACTOR-120.MIX").exists()
    if namespace.get("plt") is not None:
        assert (tmp_path / "reactor-sweep.png").stat().st_size > 1000
        picture = os.environ.get("TESSALY_DOCS_PICTURE")
        if picture:  # tools/render-python-plot.sh keeps the plot for the guide
            shutil.copy(tmp_path / "reactor-sweep.png", picture)
