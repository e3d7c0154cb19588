"""tessaly.sweep against casetool sweep on the same case, the shapes it returns, the axes it
refuses, and the interpreter left free while the grid is evaluated."""

import sys
import threading

import numpy
import pytest

import tessaly
from conftest import casetool_json, same_stored


def columns(result):
    """The columns of a sweep as numpy arrays, whether a DataFrame or a Sweep."""
    return {name: numpy.asarray(result[name]) for name in result.keys()}


@pytest.mark.parametrize("case, varied, given", [
    ("PYTANK.MIX", ["speed=60:180:13"], {"speed": numpy.arange(60, 181, 10)}),
    ("PYTANK.MIX", ["speed=60:180:3", "diameter=20:30:3"],
     {"speed": [60, 120, 180], "diameter": [20, 25, 30]}),
    ("PYTANK.MIX", ["count=1:6:6"], {"count": range(1, 7)}),
    ("PYGAS.GAS", ["gasflow=10:40:4"], {"gasflow": [10, 20, 30, 40]}),
    ("PYGAS.GAS", ["diameter=24:36:3", "speed=84:125:2"],
     {"diameter": [24, 30, 36], "speed": [84, 125]}),
])
def test_a_sweep_is_casetools(cases, case, varied, given):
    path = cases / case
    arguments = ["sweep", "--format", "json"]
    for v in varied:
        arguments += ["--vary", v]
    written = casetool_json(*arguments, path)
    got = columns(tessaly.sweep(tessaly.load(path), **given))
    rows = written["rows"]
    assert list(got) == list(written["units"])
    for i, row in enumerate(rows):
        for name, value in row.items():
            if isinstance(value, bool):
                value = float(value)  # Flooded
            assert same_stored(value, float(got[name][i])), f"row {i}: {name}"
    assert all(len(values) == len(rows) for values in got.values())


def test_without_pandas_a_dict_of_arrays(cases, monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)  # import pandas fails
    d = tessaly.load(cases / "PYTANK.MIX")
    result = tessaly.sweep(d, speed=[50.0, 100.0])
    assert isinstance(result, tessaly.Sweep) and isinstance(result, dict)
    assert result["AgitatorPower"].dtype == numpy.float64
    assert result["AgitatorPower"][1] == d.AgitatorPower  # the case's own 100 rpm
    assert result.units["AgitatorPower"] == "HP" and result.reasons == []


def test_with_pandas_a_data_frame(cases):
    pandas = pytest.importorskip("pandas")
    frame = tessaly.sweep(tessaly.load(cases / "PYTANK.MIX"), speed=[50.0, 100.0])
    assert isinstance(frame, pandas.DataFrame) and frame.shape[0] == 2
    assert frame.attrs["units"]["ImpellerSpeed"] == "rpm"


def test_a_point_with_no_value_is_nan_with_its_reason(cases, monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)
    result = tessaly.sweep(tessaly.load(cases / "PYTANK.MIX"), count=[1, 9])
    assert not numpy.isnan(result["AgitatorPower"][0])
    assert numpy.isnan(result["AgitatorPower"][1]) and result["ImpellerCount"][1] == 9
    assert any(reason.startswith("AgitatorPower: ") for reason, _ in result.reasons)


def test_a_sweep_in_si(cases, monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)
    us = tessaly.load(cases / "PYTANK.MIX")
    si = tessaly.load(cases / "PYTANK.MIX", units="si")
    inches = tessaly.sweep(us, diameter=[20, 25])
    metres = tessaly.sweep(si, diameter=[20 * 25.4, 25 * 25.4])
    assert metres.units["ImpellerDiameter"] == "mm" and metres.units["AgitatorPower"] == "kW"
    assert metres["AgitatorPower"] == pytest.approx(inches["AgitatorPower"] * 0.74569987158227,
                                                   rel=1e-9)


@pytest.mark.parametrize("axes, error, said", [
    ({"speed": [60, float("nan")]}, tessaly.InputError, "speed[1]: not a number"),
    ({"speed": []}, tessaly.InputError, "speed: no points"),
    ({"gasflow": [10, 20]}, tessaly.InputError, "gasflow"),
    ({"torque": [10, 20]}, tessaly.InputError, "torque"),
    ({"speed": [60], "diameter": [20], "count": [1]}, tessaly.InputError, "one or two"),
    ({}, tessaly.InputError, "one or two"),
    ({"speed": [[60, 70], [80, 90]]}, tessaly.InputTypeError, "one dimension"),
    ({"speed": ["slow", "fast"]}, tessaly.InputTypeError, "sequence of numbers"),
    ({"speed": numpy.linspace(10, 300, 100000), "diameter": numpy.linspace(10, 30, 100000)},
     tessaly.InputError, "more than half of this machine's memory"),
])
def test_refused_axes(cases, axes, error, said):
    with pytest.raises(error) as raised:
        tessaly.sweep(tessaly.load(cases / "PYTANK.MIX"), **axes)
    assert said in str(raised.value)


def test_a_design_with_no_agitator_has_no_sweep(cases):
    with pytest.raises(tessaly.NoValueError):
        tessaly.sweep(tessaly.load(cases / "BARE.MIX"), speed=[60, 70])
    with pytest.raises(tessaly.InputTypeError):
        tessaly.sweep("PYTANK.MIX", speed=[60, 70])


def test_the_interpreter_runs_on_while_the_grid_is_evaluated(cases, monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)
    d = tessaly.load(cases / "PYTANK.MIX")
    speeds = numpy.linspace(40, 200, 5000)
    done = threading.Event()
    started = threading.Event()
    turns = 0

    def run():
        started.set()
        tessaly.sweep(d, speed=speeds, threads=1)
        done.set()

    # A long switch interval: this thread gets the lock while the worker is in the sweep only
    # when the sweep lets it go, not because the interpreter takes it from the worker.
    interval = sys.getswitchinterval()
    sys.setswitchinterval(0.1)
    try:
        worker = threading.Thread(target=run)
        worker.start()
        started.wait()
        while not done.is_set():
            turns += 1
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    assert turns > 1000
