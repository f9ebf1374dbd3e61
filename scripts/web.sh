#!/usr/bin/env bash
# Builds the web app and serves it on this machine; open the address it prints in a browser.
# PORT chooses the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-build.sh
port=${PORT:-8080}
echo "web: Vitanor is served at http://localhost:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
