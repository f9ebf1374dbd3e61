#!/usr/bin/env bash
# Builds the web app and serves it on this machine, compressed and with cache lifetimes as a host
# should serve it (src/web/serve_site.mjs, docs/web.md); open the address it prints in a browser.
# PORT chooses the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-build.sh
port=${PORT:-8080}
echo "web: Vitanor is served at http://localhost:$port/ (Ctrl+C stops)"
exec node src/web/serve_site.mjs build-web/site "$port"
