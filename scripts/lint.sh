#!/usr/bin/env bash
# Every check of the code's form, one command: ESLint and TypeScript over
# the page's modules, html-validate over the page's template, clang-format
# over the C++ and shellcheck over the shell scripts. Says each finding and
# exits non-zero if there is any. Installs what is missing, as the other
# scripts do.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/setup.sh"

ensure_packages clang-format shellcheck nodejs git
npm_ci "$root/web"

cd "$root"
failed=""
# check NAME DIR COMMAND...: runs the command in DIR and notes a finding.
check() {
    local name="$1" dir="$2"
    shift 2
    echo "$name" >&2
    (cd "$dir" && "$@") >&2 || failed="$failed $name"
}

check eslint web npx --no-install eslint --max-warnings 0
check tsc web npx --no-install tsc --noEmit -p .
check html-validate web npx --no-install html-validate shell.html
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
check clang-format . clang-format --dry-run -Werror "${sources[@]}"
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
check shellcheck . shellcheck -x "${scripts[@]}"

if [ -n "$failed" ]; then
    echo "Findings of:$failed" >&2
    exit 1
fi
echo "No findings." >&2
