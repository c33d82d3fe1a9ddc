#!/usr/bin/env bash
# Ctrl+P prints the active document without a print dialog. On a CUPS PDF printer set as the
# default, the printed file carries the page header and the text; with no printer at all, the
# program offers a PDF file beside the document instead. Any other printer: skipped (no paper).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"
command -v pdftotext >/dev/null || e2e_skip "pdftotext is not installed"

default=
if command -v lpstat >/dev/null; then
    default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
fi
if [[ -n $default ]]; then
    uri=$(lpstat -v "$default" 2>/dev/null | sed -n 's/^device for [^:]*: //p')
    [[ $uri == cups-pdf:* ]] || e2e_skip "the default printer '$default' is not a CUPS PDF printer"
    outdir=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
    outdir=${outdir:-\$\{HOME\}/PDF}
    outdir=${outdir//\$\{HOME\}/$(getent passwd "$(id -un)" | cut -d: -f6)}
    outdir=${outdir//\$\{USER\}/$(id -un)}
    mkdir -p "$outdir"
    before=$(ls -t "$outdir" 2>/dev/null | head -n 1)
fi

printf 'first line to print\r\nsecond line\r\n' >"$E2E_WORK/page.html"
e2e_start_app page.html
wid=$(e2e_wait_window "$E2E_APP_PID" '.')
e2e_key "$wid" ctrl+p

if [[ -n $default ]]; then
    newest() { ls -t "$outdir" | head -n 1; }
    fresh() { [[ -n $(newest) && $(newest) != "$before" ]]; }
    e2e_wait 60 "a new file in $outdir" fresh
    pdf="$outdir/$(newest)"
    sleep 1 # the backend may still be writing
else
    box=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
    e2e_key "$box" Return # Yes: save the pages as a PDF file
    dialog=$(e2e_wait_window "$E2E_APP_PID" '^Save as PDF$')
    e2e_key "$dialog" Return # the name offered: page.pdf beside the document
    pdf="$E2E_WORK/page.pdf"
    e2e_wait 20 "a whole $pdf" grep -aq "%%EOF" "$pdf"
fi
text=$(pdftotext -layout "$pdf" -)
grep -q '1- page.html' <<<"$text" || e2e_fail "no page header in: $text"
grep -Eq '^ *1 +first line to print' <<<"$text" || e2e_fail "no numbered first line in: $text"
echo "print_document: ok"
