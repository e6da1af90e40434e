#!/bin/sh
# Stands in for a tool the test needs that was not found when the build was
# configured: the test fails, saying what to install, instead of being left out.
# Arguments: the tool, its Debian package.
echo "$1 is not installed: install the Debian package $2 (tools/setup.sh does) and configure again" >&2
exit 1
