# How the build and the tests run Python: every script of tools/ is a module of
# the package tools (COMMAND ${SALON_PYTHON} -m tools.art.bake ...), and the tests
# of tests/tools import it, so the source root goes on the module path here,
# once, instead of each script editing its own. No bytecode is written into
# the source tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SALON_PYTHON ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR} PYTHONDONTWRITEBYTECODE=1
    ${Python3_EXECUTABLE})
