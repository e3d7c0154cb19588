"""The designs of the Tessaly suite in Python: vortane's mixers and sparvane's gas-liquid mixers.

Every number comes from the same design interfaces as the programs and casetool: a case loaded
with load() holds what the program holds after L)oad, inputs set by name run the program's
commands at the next recompute(), and save() writes the bytes the program saves.

    import numpy, tessaly
    d = tessaly.load("REACTOR.MIX")
    d.ImpellerSpeed = 120
    d.recompute()
    print(d.AgitatorPower, d.unit("AgitatorPower"))
    grid = tessaly.sweep(d, speed=numpy.linspace(60, 180, 121))

Values are in US customary units unless the design's units are "si" (tessaly.units("si"),
or units="si" when making or loading a design). See docs/python.md.
"""

import os as _os

from tessaly._core import (
    CaseFileError,
    Error,
    GasDesign,
    InputError,
    InputTypeError,
    MixerDesign,
    NoValueError,
    ReadOnlyError,
    UnknownNameError,
    units,
)
from tessaly._core import _from_record, _sweep

__all__ = [
    "CaseFileError",
    "Error",
    "GasDesign",
    "InputError",
    "InputTypeError",
    "MixerDesign",
    "NoValueError",
    "ReadOnlyError",
    "Sweep",
    "UnknownNameError",
    "load",
    "sweep",
    "units",
]

# More than any case record: a longer file is read only this far, as casetool reads it.
_MOST_BYTES_READ = 65536


def load(path, units=None):
    """The design of a case file (.MIX: MixerDesign, .GAS: GasDesign; otherwise by its size),
    taken as the program's L)oad (option 6) takes it and recomputed as casetool report
    recomputes it. CaseFileError names the file and what is wrong with it; OSError when it
    cannot be read. units: "us" or "si" (tessaly.units() when not given)."""
    name = _os.fsdecode(path)
    with open(path, "rb") as case:
        data = case.read(_MOST_BYTES_READ + 1)
    return _from_record(data, name, units)


class Sweep(dict):
    """The columns of a sweep by name, each a numpy array with one value per point (NaN where
    the point has no value); .units gives each column's unit, .reasons the reason of each
    kind of empty cell ("Column: reason") with how many cells have it."""

    def __init__(self, columns, units, reasons):
        super().__init__(columns)
        self.units = units
        self.reasons = reasons


def sweep(design, *, threads=0, **axes):
    """The design recomputed at every point of one or two inputs, as casetool sweep does it
    (the same grid engine): speed=, diameter=, count= or volume= for a MixerDesign; speed=,
    diameter=, gasflow= or volume= for a GasDesign, each a sequence of points in the design's
    units. With two, the last varies fastest. The result has a column for each input varied
    and each result of the agitator page (and the shaft's, where the case has one), one row
    per point: a pandas DataFrame when pandas is installed (units and reasons in .attrs),
    otherwise a Sweep (a dict of numpy arrays). The points are evaluated without the
    interpreter lock on all cores, or on `threads` threads."""
    names, column_units, block, reasons = _sweep(design, axes, threads)
    units_by_name = dict(zip(names, column_units))
    try:
        import pandas
    except ImportError:
        return Sweep(dict(zip(names, block)), units_by_name, reasons)
    # One block of float64, a column to each row of it: the frame takes it as it is.
    frame = pandas.DataFrame(block.T, columns=names, copy=False)
    frame.attrs["units"] = units_by_name
    frame.attrs["reasons"] = reasons
    return frame
