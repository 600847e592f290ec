#!/usr/bin/env bash
# Installs what is missing, builds and starts the configuration program in
# its own working directory, ${XDG_DATA_HOME:-~/.local/share}/zmv/configurator,
# where it keeps "default.cnt" and "ZMVConfig.cfg" (see scripts/start-program.sh).
exec bash "$(dirname "$0")/start-program.sh" configurator "$@"
