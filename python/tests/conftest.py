"""What the tests of the tessaly module share: the case files saved by the programs' own
dialogues (tessaly_test_cases), casetool run on them, and the comparison of a value with one
casetool wrote."""

import json
import math
import os
import shutil
import subprocess

import pytest

import tessaly


@pytest.fixture(scope="session")
def cases(tmp_path_factory):
    """The folder of PYTANK.MIX, BARE.MIX and PYGAS.GAS as the programs saved them."""
    folder = tmp_path_factory.mktemp("cases")
    subprocess.run([os.environ["TESSALY_TEST_CASES"], str(folder)], check=True)
    return folder


@pytest.fixture
def scratch(cases, tmp_path):
    """A folder of its own with copies of the cases, for a test that writes."""
    for case in cases.iterdir():
        shutil.copy(case, tmp_path / case.name)
    return tmp_path


@pytest.fixture(autouse=True)
def us_units():
    """Every test starts and ends with the module's default of US customary units."""
    tessaly.units("us")
    yield
    tessaly.units("us")


def casetool(*args):
    """casetool's standard output for the arguments (it must succeed)."""
    done = subprocess.run([os.environ["TESSALY_CASETOOL"], *map(str, args)],
                          capture_output=True, check=True)
    return done.stdout.decode("utf-8")


def casetool_json(*args):
    return json.loads(casetool(*args))


def same_stored(written, value):
    """Whether a value casetool wrote (the shortest decimal that reads back as the stored
    6-byte real; None for no value) is the stored real `value`: within half a unit of the
    40-bit significand of it."""
    if written is None or value is None or math.isnan(value):
        return written is None and (value is None or math.isnan(value))
    if value == 0:
        return written == 0
    exponent = math.frexp(value)[1]
    return abs(written - value) <= math.ldexp(1, exponent - 41) + math.ldexp(1, exponent - 52)
