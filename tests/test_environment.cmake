# Read by ctest before it runs a test: what every test starts from, whatever the developer's
# shell has set. The programs take their unit system from TESSALY_UNITS; a test that wants SI
# units says so itself.
unset(ENV{TESSALY_UNITS})
