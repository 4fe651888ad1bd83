#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
orvanta_install_packages
orvanta_build
orvanta_run_tests "$@"
