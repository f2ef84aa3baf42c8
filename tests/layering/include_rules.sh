#!/usr/bin/env bash
# Includes point downward only: each folder below may not include from the folders named after it.
# The toolkit and the application see the window system's interface, never the helpers only the
# backends share (platform/ui/backend/), and the toolkit knows nothing of the application.
#
# usage: include_rules.sh SOURCE-ROOT
set -euo pipefail
cd "$1"

rules=(
  "platform: toolkit/ app/ web/ tools/ searchd/ resources/"
  "web: platform/ui/ toolkit/ app/ tools/ resources/"
  "toolkit: platform/ui/backend/ platform/headless/ platform/gtk/ app/ web/ tools/ resources/"
  "resources: platform/ui/ toolkit/ app/ web/ tools/"
  "app: platform/ui/backend/ platform/headless/ tools/"
  "searchd: toolkit/ app/ web/ tools/ resources/ platform/ui/"
)

broken=0
for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  for forbidden in ${rule#*:}; do
    if grep -rn --include='*.h' --include='*.cpp' "^#include \"$forbidden" "$folder"; then
      echo "^ $folder/ may not include from $forbidden"
      broken=1
    fi
  done
done
exit $broken
