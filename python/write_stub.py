"""Writes the typed stub of the tessaly package (tessaly/__init__.pyi) from the built module:
the functions and classes, and every input and result of both designs as an attribute with
its US and SI unit, so that an editor shows them and the stub never lists a name the designs
do not have. Usage: write_stub.py OUTPUT (with the built package on PYTHONPATH)."""

import keyword
import os
import sys

# The package is the built one on PYTHONPATH, not its sources beside this script.
sys.path = [p for p in sys.path if os.path.abspath(p or ".") != os.path.dirname(os.path.abspath(__file__))]
import tessaly  # noqa: E402

HEAD = '''"""Typed stub of the tessaly package (written by python/write_stub.py from the module)."""

from os import PathLike
from typing import Any, Literal, Sequence, Union

import numpy
import numpy.typing

UnitSystem = Literal["us", "si"]
Points = Union[Sequence[float], numpy.typing.NDArray[numpy.floating[Any]]]

class Error(Exception): ...
class CaseFileError(Error, ValueError): ...
class UnknownNameError(Error, KeyError, AttributeError): ...
class InputError(Error, ValueError): ...
class InputTypeError(Error, TypeError): ...
class ReadOnlyError(Error, AttributeError): ...
class NoValueError(Error, LookupError):
    name: str
    reason: str

def units(system: UnitSystem | None = None) -> UnitSystem:
    """The unit system of designs made or loaded from now on; the one in use without an
    argument."""

def load(path: Union[str, bytes, PathLike[str]], units: UnitSystem | None = None
         ) -> Union[MixerDesign, GasDesign]:
    """The design of a .MIX or .GAS case file, loaded and recomputed as the program loads it."""

class Sweep(dict[str, numpy.typing.NDArray[numpy.float64]]):
    units: dict[str, str]
    reasons: list[tuple[str, int]]

def sweep(design: Union[MixerDesign, GasDesign], *, threads: int = 0,
          **axes: Points) -> Any:
    """The design over a grid of one or two inputs (speed, diameter, count, volume, gasflow),
    as casetool sweep gives it: a pandas DataFrame when pandas is installed, else a Sweep."""
'''

METHODS = '''
    def __init__(self, units: UnitSystem | None = None) -> None: ...
    @property
    def program(self) -> str: ...
    units: UnitSystem
    def inputs(self) -> list[str]: ...
    def results(self) -> list[str]: ...
    def unit(self, name: str) -> str: ...
    def get(self, name: str) -> Union[float, str]: ...
    def set(self, name: str, value: Union[float, str]) -> None: ...
    def __getitem__(self, name: str) -> Union[float, str]: ...
    def __setitem__(self, name: str, value: Union[float, str]) -> None: ...
    def __contains__(self, name: str) -> bool: ...
    def recompute(self) -> None: ...
    def values(self) -> dict[str, float]: ...
    def reasons(self) -> dict[str, str]: ...
    def record(self) -> bytes: ...
    def save(self, path: str) -> None: ...
    def basis(self, name: str) -> str: ...
    def copy(self) -> "{name}": ...
'''


def design_class(cls):
    design = cls(units="us")
    si = cls(units="si")
    inputs = set(design.inputs())
    lines = [f"class {cls.__name__}:", f'    """{cls.__doc__.splitlines()[0]}"""']
    lines += METHODS.format(name=cls.__name__).rstrip("\n").split("\n")[1:]
    for name in design.inputs() + [n for n in design.results() if n not in inputs]:
        if not name.isidentifier() or keyword.iskeyword(name):
            continue  # an item only: d["ImpellerElevation[1]"]
        kind = "input" if name in inputs else "result (read only)"
        if name == "CaseTitle":
            lines.append("    CaseTitle: str")
            lines.append('    """input: the case title (text)"""')
            continue
        us, metric = design.unit(name), si.unit(name)
        lines.append(f"    {name}: float")
        lines.append(f'    """{kind}: {us} (SI: {metric})"""')
    return "\n".join(lines) + "\n"


def main():
    stub = HEAD + "\n" + design_class(tessaly.MixerDesign) + "\n" + design_class(tessaly.GasDesign)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(stub)


if __name__ == "__main__":
    main()
