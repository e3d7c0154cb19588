"""The designs of cases saved by the programs' dialogues: every result against casetool's
report of the same file, the bytes saved, the gates and the waits, the basis, the units."""

import math
import pydoc

import pytest

import tessaly
from conftest import casetool, casetool_json, same_stored

CASES = ["PYTANK.MIX", "BARE.MIX", "PYGAS.GAS"]


def reported_numbers(path):
    """Every number (or null) casetool report --format json gives for the case, by name."""
    numbers = {}
    for page in casetool_json("report", "--format", "json", path)["pages"]:
        for name, value in page["values"].items():
            if not isinstance(value["value"], str):
                numbers[name] = (value["value"], value["unit"], page["title"])
    return numbers


@pytest.mark.parametrize("name", CASES)
def test_every_result_is_casetools_report(cases, name):
    path = cases / name
    d = tessaly.load(path)
    known = set(d.results()) | set(d.inputs())
    compared = 0
    for quantity, (written, unit, page) in reported_numbers(path).items():
        if quantity not in known or quantity == "LiquidLevel":
            continue  # the level is a text on the page ("Empty", "Full" or inches)
        try:
            value = d[quantity]
        except tessaly.NoValueError as error:
            assert written is None, f"{page}: {quantity}: {error}"
            continue
        assert same_stored(written, value), f"{page}: {quantity}: {value} != {written}"
        assert d.unit(quantity) == unit, quantity
        compared += 1
    assert compared >= (10 if name == "BARE.MIX" else 60)


def test_program_and_class_by_file(cases):
    assert isinstance(tessaly.load(cases / "PYTANK.MIX"), tessaly.MixerDesign)
    gas = tessaly.load(str(cases / "PYGAS.GAS"))
    assert isinstance(gas, tessaly.GasDesign) and gas.program == "sparvane"
    assert gas.CaseTitle == "Python gas"


@pytest.mark.parametrize("name", CASES)
def test_save_round_trips_byte_for_byte(cases, scratch, name):
    d = tessaly.load(cases / name)
    d.save(str(scratch / "again"))
    saved = (scratch / "again").read_bytes()
    assert saved == d.record()
    again = tessaly.load(scratch / "again")
    assert again.record() == saved
    assert repr(again.values()) == repr(d.values())  # NaN where d has NaN
    if name == "PYTANK.MIX":  # a whole design: the load changes nothing of it
        assert saved == (cases / name).read_bytes()


def test_a_changed_speed_is_saved_as_r_pm_leaves_it(cases, scratch):
    d = tessaly.load(cases / "PYTANK.MIX")
    d.ImpellerSpeed = 120
    d.recompute()
    # P = Np D^5 (n rho/63.3 N^3) / 1.523e13 with Np 5, D 24.667 in, rho 66.447 lb/ft3
    assert d.AgitatorPower == pytest.approx(5.43799, rel=1e-5)
    d.save(str(scratch / "FASTER.MIX"))
    again = tessaly.load(scratch / "FASTER.MIX")
    assert again.ImpellerSpeed == 120 and again.AgitatorPower == d.AgitatorPower
    report = reported_numbers(scratch / "FASTER.MIX")
    assert same_stored(report["AgitatorPower"][0], d.AgitatorPower)


def test_results_wait_for_their_stage(cases):
    bare = tessaly.load(cases / "BARE.MIX")
    assert bare.VesselDiameter > 0
    with pytest.raises(tessaly.NoValueError) as waits:
        bare.AgitatorPower
    assert waits.value.name == "AgitatorPower"
    assert waits.value.reason.startswith("waits for")
    assert bare.reasons()["AgitatorPower"] == waits.value.reason
    assert math.isnan(bare.values()["AgitatorPower"])
    gas = tessaly.GasDesign()
    with pytest.raises(tessaly.NoValueError, match="GassedPower: .*option"):
        gas.GassedPower


def test_a_result_after_a_set_waits_for_recompute(cases):
    d = tessaly.load(cases / "PYTANK.MIX")
    before = d.AgitatorPower
    d.ImpellerSpeed = 50
    with pytest.raises(tessaly.NoValueError, match="recompute.*ImpellerSpeed"):
        d.AgitatorPower
    with pytest.raises(tessaly.NoValueError):
        tessaly.sweep(d, speed=[60, 70])
    d.recompute()
    # at half the speed the power is an eighth (Np 5 holds: turbulent)
    assert d.AgitatorPower == pytest.approx(before / 8, rel=1e-9)


def test_attributes_and_items_are_the_same(cases):
    d = tessaly.load(cases / "PYTANK.MIX")
    assert d["AgitatorPower"] == d.AgitatorPower == d.get("AgitatorPower")
    assert "ImpellerElevation[1]" in d and "NoSuchThing" not in d
    d["ImpellerCount"] = 2
    d.recompute()
    assert d.ImpellerCount == 2
    assert "AgitatorPower" in dir(d) and "ImpellerElevation[1]" not in dir(d)
    twin = d.copy()
    twin.ImpellerSpeed = 10
    twin.recompute()
    assert d.ImpellerSpeed == 100 and twin.ImpellerSpeed == 10


def test_basis_is_casetools(cases):
    path = cases / "PYTANK.MIX"
    d = tessaly.load(path)
    basis = d.basis("AgitatorPower")
    entry = basis[basis.index("  AgitatorPower ="):basis.index("\n\nNo input")]
    assert "Np * D^5" in entry and entry in casetool("basis", path)
    assert "ReynoldsNumber" not in basis
    gas = tessaly.load(cases / "PYGAS.GAS")
    assert "GassedPower =" in gas.basis("GassedPower")


def test_si_units_through_the_unit_table(cases):
    us = tessaly.load(cases / "PYTANK.MIX")
    si = tessaly.load(cases / "PYTANK.MIX", units="si")
    assert si.unit("ImpellerDiameter") == "mm"
    assert si.ImpellerDiameter == pytest.approx(us.ImpellerDiameter * 25.4, rel=1e-12)
    # 1 HP = 550 ft lbf/s = 550 * 0.3048 * 4.4482216152605 W
    assert si.unit("AgitatorPower") == "kW"
    assert si.AgitatorPower == pytest.approx(us.AgitatorPower * 0.74569987158227, rel=1e-9)
    si.ImpellerDiameter = 600
    si.recompute()
    si.units = "us"
    assert si.ImpellerDiameter == pytest.approx(600 / 25.4, rel=1e-11)
    assert tessaly.units() == "us" and tessaly.MixerDesign().units == "us"
    assert tessaly.units("SI") == "si" and tessaly.MixerDesign().units == "si"
    with pytest.raises(tessaly.InputError):
        tessaly.units("metric")


def test_help_and_stub_name_every_quantity_with_its_unit(cases):
    import pathlib

    text = pydoc.render_doc(tessaly.MixerDesign)
    assert "AgitatorPower: HP" in text and "ImpellerSpeed: rpm" in text
    package = pathlib.Path(tessaly.__file__).parent
    stub = (package / "__init__.pyi").read_text(encoding="utf-8")
    compile(stub, "__init__.pyi", "exec")  # a stub an editor can read
    assert (package / "py.typed").exists()
    for design in (tessaly.MixerDesign(), tessaly.GasDesign()):
        for name in design.inputs() + design.results():
            if name.isidentifier():
                assert f"    {name}: " in stub, name
    assert '"""result (read only): HP (SI: kW)"""' in stub
