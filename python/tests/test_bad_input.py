"""Bad input: a file that is no case, a name that is no input, a value of the wrong type, out
of the field's range or NaN. Each raises an error of the module naming the input and the
reason (the program's refusal text where it has one) and leaves the design as it was."""

import math

import pytest

import tessaly


@pytest.fixture
def tank(cases):
    return tessaly.load(cases / "PYTANK.MIX")


@pytest.mark.parametrize("name, data, shown", [
    ("notes.txt", b"a list of things to do\n", "neither a vortane case"),
    ("EMPTY.MIX", b"", "not a valid vortane case"),
    ("SHORT.GAS", bytes(100), "not a valid sparvane case"),
])
def test_a_file_that_is_no_case(tmp_path, name, data, shown):
    (tmp_path / name).write_bytes(data)
    with pytest.raises(tessaly.CaseFileError, match=shown) as error:
        tessaly.load(tmp_path / name)
    assert name in str(error.value)
    assert isinstance(error.value, ValueError)


def test_a_case_with_a_value_no_program_writes(cases, tmp_path):
    record = bytearray((cases / "PYTANK.MIX").read_bytes())
    record[426] = 7  # FluidEntered, a flag byte, neither 0 nor 1
    (tmp_path / "BAD.MIX").write_bytes(bytes(record))
    with pytest.raises(tessaly.CaseFileError, match="FluidEntered"):
        tessaly.load(tmp_path / "BAD.MIX")


def test_a_file_that_cannot_be_read(tmp_path):
    with pytest.raises(FileNotFoundError):
        tessaly.load(tmp_path / "NONE.MIX")
    with pytest.raises(IsADirectoryError):
        tessaly.load(tmp_path)


# (input, value, error, what the message says after the name)
REFUSED = [
    ("NoSuchInput", 1, tessaly.UnknownNameError, "no input named NoSuchInput"),
    ("AgitatorPower", 1, tessaly.ReadOnlyError, "is a result"),
    ("ImpellerSpeed", "fast", tessaly.InputTypeError, "takes a number, not str"),
    ("ImpellerSpeed", None, tessaly.InputTypeError, "takes a number, not NoneType"),
    ("ImpellerSpeed", True, tessaly.InputTypeError, "takes a number, not bool"),
    ("CaseTitle", 12, tessaly.InputTypeError, "takes a text"),
    ("ImpellerSpeed", math.nan, tessaly.InputError, "not a number"),
    ("ImpellerDiameter", 1e300, tessaly.InputError, "beyond what a 6-byte real holds"),
    ("ImpellerCount", 9, tessaly.InputError, "ImpellerCount = 9: "),
    ("ImpellerCount", 2.5, tessaly.InputError, "ImpellerCount = 2.5: "),
    ("HeadTypeCode", 7, tessaly.InputError, "the head type is a code of 1 to 4"),
    ("ImpellerType", 9, tessaly.InputError, "the impeller type is a code of 0 to 7"),
    ("BladeCount", 4, tessaly.InputError, "set ImpellerType first"),
    ("CaseTitle", "x" * 60, tessaly.InputError, "at most 59 characters"),
    ("CaseTitle", "Tank \u4e00", tessaly.InputError, "none in the screen's set"),
]


@pytest.mark.parametrize("name, value, error, said", REFUSED)
@pytest.mark.parametrize("form", ["attribute", "item"])
def test_a_refused_input_leaves_the_design_as_it_was(tank, name, value, error, said, form):
    record, values = tank.record(), repr(tank.values())
    with pytest.raises(error) as raised:
        if form == "attribute":
            setattr(tank, name, value)
        else:
            tank[name] = value
    assert name in str(raised.value) and said in str(raised.value)
    assert isinstance(raised.value, tessaly.Error)
    assert tank.AgitatorPower > 0  # nothing waits for a recompute
    tank.recompute()
    assert tank.record() == record and repr(tank.values()) == values


def test_the_count_refusal_is_the_programs(tank):
    with pytest.raises(tessaly.InputError) as raised:
        tank.ImpellerCount = 0
    refusal = str(raised.value).split(": ", 1)[1]
    assert "1" in refusal and "6" in refusal  # the number page's own text for 1 to 6


def test_gas_refusals(cases):
    gas = tessaly.load(cases / "PYGAS.GAS")
    with pytest.raises(tessaly.InputError, match="ImpellerSpeed = -5: The speed cannot be negative"):
        gas.ImpellerSpeed = -5
    with pytest.raises(tessaly.InputError, match="HoldupMethod = 3: The holdup method is 0"):
        gas.HoldupMethod = 3


def test_a_name_read_that_is_none(tank):
    with pytest.raises(tessaly.UnknownNameError) as raised:
        tank.AgitatorPowr
    assert isinstance(raised.value, AttributeError) and isinstance(raised.value, KeyError)
    assert not hasattr(tank, "AgitatorPowr")
    with pytest.raises(KeyError):
        tank["AgitatorPowr"]
    with pytest.raises(tessaly.UnknownNameError):
        tank.unit("AgitatorPowr")
