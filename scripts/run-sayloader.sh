#!/usr/bin/env bash
# Installs what is missing, builds and starts the voice message programmer in
# its own working directory, ${XDG_DATA_HOME:-~/.local/share}/zmv/sayloader,
# where it keeps "default.vce" and "sld.cfg" (see scripts/start-program.sh).
exec bash "$(dirname "$0")/start-program.sh" sayloader "$@"
