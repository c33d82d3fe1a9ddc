#!/usr/bin/env bash
# Fails when a feature includes a feature it may not (docs/ARCHITECTURE.md lists the edges that
# are allowed) or the platform includes any feature. src/app/ composes and may include anything.
#
#   bash scripts/check-edges.sh [source-root]
set -euo pipefail

root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
allowed=$(awk '/^```edges$/ { inside = 1; next } /^```$/ { inside = 0 } inside' \
    "$root/docs/ARCHITECTURE.md")
if [[ -z $allowed ]]; then
    echo "docs/ARCHITECTURE.md lists no edges" >&2
    exit 2
fi

status=0
for folder in "$root"/src/*/; do
    feature=$(basename "$folder")
    [[ $feature == app ]] && continue
    # Every feature may use the platform; the platform uses nothing above it.
    permitted=" $(awk -v name="$feature:" '$1 == name { $1 = ""; print }' <<<"$allowed") "
    [[ $feature != platform ]] && permitted+="platform "
    while IFS=' ' read -r file used; do
        [[ $used == "$feature" || $permitted == *" $used "* ]] && continue
        echo "${file#"$root"/} includes $used/, which $feature/ may not use" >&2
        status=1
    done < <(grep -roE '^#include "[a-z]+/' "$folder" | sed -E 's|^([^:]+):#include "([a-z]+)/$|\1 \2|')
done
exit $status
