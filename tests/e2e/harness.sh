# The end-to-end harness: a program runs in a real terminal, a detached tmux session of
# exactly 80 x 25, started from an interactive shell in that terminal; the test types with
# tmux send-keys and waits for the screen to show what it expects. On a failure it prints the
# screen as it was, row by row, and exits non-zero. POSIX sh; source it from a test script.
#
#   . harness.sh
#   e2e_begin                              the session, its shell and a scratch folder
#   e2e_run 'TERM=vt100 LANG=C' program    starts the program from the shell
#   e2e_wait 'text'                        until the screen shows text (E2E_TIMEOUT seconds)
#   e2e_wait_row 5 'text'                  until row 5 (1-25) holds text
#   e2e_type 'literal keys'                typed as they are
#   e2e_key Enter Escape Up F10 C-b        named keys
#   e2e_enter 700 1.0 'Blend tank'         each text typed, then Enter
#   e2e_resize 100 30                      the terminal's new size
#   e2e_wait_exit 0                        the program ended with that status, prompt back
#   e2e_fail 'why'                         the screen, the reason, exit 1
#   e2e_save_page file                     rows 1-24 of the screen kept in a file
#   e2e_same_page file 'what'              the screen shows the kept page again, or fails
#                                          naming each row that differs
#   e2e_printed_page file out              the bytes the printer gets for a kept page
#   e2e_printed_matches file got 'what'    the file got holds the printed kept page, or fails
#   e2e_fake_lp                            a stand-in print spooler in $E2E_DIR/bin that
#                                          appends what it is given to $E2E_DIR/lp.out
#   e2e_log_output                         from now on the bytes written to the terminal
#                                          are kept in output.raw
#   e2e_screen_escapes                     the screen with its colours and line drawing
#   e2e_picture name                       that screen kept as $E2E_PICTURES/name.txt when
#                                          E2E_PICTURES is set (the README's pictures)
# E2E_STDERR=file before e2e_run sends the program's standard error to that file.
# The session ends by itself when the script exits.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_PROMPT='e2e-shell$ '
E2E_DIR=""

# A tmux server of the test's own, its socket in the scratch folder (gone with it).
e2e_tmux() {
  tmux -u -f /dev/null -S "$E2E_DIR/tmux.socket" "$@"
}

e2e_end() {
  [ -n "$E2E_DIR" ] || return 0
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_DIR"
  E2E_DIR=""
}

e2e_begin() {
  command -v tmux >/dev/null 2>&1 ||
    { echo "e2e: tmux is not installed (tools/install-deps.sh installs it)" >&2; exit 1; }
  unset TMUX
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
  trap e2e_end EXIT
  trap 'exit 1' INT TERM HUP
  # A plain shell with a prompt the test can recognise, in a folder of its own.
  e2e_tmux new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" \
    "env -i PATH=\"$PATH\" HOME=\"$E2E_DIR\" PS1='$E2E_PROMPT' sh -i" ||
    e2e_fail "tmux could not start a session"
  e2e_tmux set-option -t e2e window-size manual >/dev/null 2>&1 || true
  e2e_wait "${E2E_PROMPT% }"  # the screen as captured has no trailing spaces
}

# The screen as text, 25 rows.
e2e_screen() {
  e2e_tmux capture-pane -p -t e2e
}

e2e_dump() {
  echo "---- the screen (tmux $(e2e_tmux display-message -p -t e2e '#{window_width}x#{window_height}' 2>/dev/null)) ----"
  e2e_screen | awk '{ printf "%2d|%s\n", NR, $0 }'
  echo "----"
}

e2e_fail() {
  echo "e2e: FAILED: $1" >&2
  e2e_dump >&2
  exit 1
}

# Polls the screen until the check (a command given the screen on stdin) holds.
e2e_poll() {
  what=$1
  shift
  tries=$((E2E_TIMEOUT * 10))
  while [ "$tries" -gt 0 ]; do
    if e2e_screen | "$@"; then return 0; fi
    sleep 0.1
    tries=$((tries - 1))
  done
  e2e_fail "waited ${E2E_TIMEOUT}s for $what"
}

e2e_wait() {
  e2e_poll "\"$1\"" grep -qF -- "$1"
}

e2e_wait_row() {
  e2e_poll "\"$2\" on row $1" e2e_row_holds "$1" "$2"
}

e2e_row_holds() {
  sed -n "${1}p" | grep -qF -- "$2"
}

# Fails at once when the screen shows the text.
e2e_absent() {
  if e2e_screen | grep -qF -- "$1"; then e2e_fail "\"$1\" is still on the screen"; fi
}

e2e_type() {
  e2e_tmux send-keys -t e2e -l -- "$1"
}

e2e_key() {
  for key in "$@"; do e2e_tmux send-keys -t e2e "$key"; done
}

e2e_enter() {
  for text in "$@"; do
    e2e_type "$text"
    e2e_key Enter
  done
}

e2e_resize() {
  e2e_tmux resize-window -t e2e -x "$1" -y "$2" || e2e_fail "tmux could not resize to $1x$2"
}

# Starts a program from the shell with the environment given (for example
# 'TERM=linux LANG=C.UTF-8'), in the shell's current folder. The terminal modes before it are
# kept in tty.before, its process id in program.pid (both in the scratch folder); when it ends
# the shell writes its status and the modes after.
e2e_run() {
  environment=$1
  shift
  rm -f "$E2E_DIR/program.pid" "$E2E_DIR/tty.before" "$E2E_DIR/tty.after"
  redirect=""
  [ -z "${E2E_STDERR:-}" ] || redirect=" 2>\"$E2E_STDERR\""
  e2e_type "stty -g > $E2E_DIR/tty.before; env $environment /bin/sh -c 'echo \$\$ > $E2E_DIR/program.pid; exec \"\$@\"' program $*$redirect; echo \"e2e-status=\$?\"; stty -g > $E2E_DIR/tty.after"
  e2e_key Enter
  tries=$((E2E_TIMEOUT * 10))
  while [ ! -s "$E2E_DIR/program.pid" ] && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  [ -s "$E2E_DIR/program.pid" ] || e2e_fail "the program did not start"
}

e2e_program_pid() {
  cat "$E2E_DIR/program.pid"
}

# The program has ended with the status, the shell's prompt is back after it, and the terminal
# modes are those from before the program.
e2e_wait_exit() {
  e2e_wait "e2e-status=$1"
  e2e_poll "the shell's prompt after the program" e2e_prompt_last
  tries=$((E2E_TIMEOUT * 10))
  while [ ! -s "$E2E_DIR/tty.after" ] && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  cmp -s "$E2E_DIR/tty.before" "$E2E_DIR/tty.after" ||
    e2e_fail "the terminal modes were not restored: $(cat "$E2E_DIR/tty.before") became $(cat "$E2E_DIR/tty.after" 2>/dev/null)"
}

e2e_prompt_last() {
  grep -v '^ *$' | tail -n 1 | grep -qF -- "${E2E_PROMPT% }"
}

# The screen with the escape sequences of its colours and attributes; cells of the terminal's
# line drawing come after a shift-out (octal 016).
e2e_screen_escapes() {
  e2e_tmux capture-pane -p -e -t e2e
}

# Every byte the pane's programs write to the terminal, appended to output.raw from now on.
e2e_log_output() {
  e2e_tmux pipe-pane -o -t e2e "cat >> '$E2E_DIR/output.raw'" || e2e_fail "tmux could not log the output"
}

# With E2E_PICTURES naming a folder, the screen with its colours is kept there as NAME.txt, for
# tools/render-screens.sh to draw the README's pictures from; without it nothing is done.
e2e_picture() {
  [ -n "${E2E_PICTURES:-}" ] || return 0
  e2e_screen_escapes > "$E2E_PICTURES/$1.txt" || e2e_fail "could not keep the screen as $1"
}

e2e_save_page() {
  e2e_screen | sed -n '1,24p' > "$1"
}

# The screen shows the page kept by e2e_save_page again: every row the same. A difference
# names the row with both texts, so the field that changed is seen at once.
e2e_same_page() {
  e2e_save_page "$E2E_DIR/page.now"
  cmp -s "$1" "$E2E_DIR/page.now" && return 0
  differences=$(awk 'NR == FNR { kept[FNR] = $0; next }
                     kept[FNR] != $0 { printf "row %d was: %s\n       now: %s\n", FNR, kept[FNR], $0 }' \
                 "$1" "$E2E_DIR/page.now")
  e2e_fail "$2 differs:
$differences"
}

# The bytes a printed copy of a kept page must have: rows 1-23 of 80 columns, each ended by CR LF,
# every character outside printable ASCII (line and box characters, degree signs) as a space.
e2e_printed_page() {
  sed -n '1,23p' "$1" | LC_ALL=C.UTF-8 sed 's/[^ -~]/ /g' |
    while IFS= read -r row; do printf '%-80.80s\r\n' "$row"; done > "$2"
}

e2e_printed_matches() {
  e2e_printed_page "$1" "$E2E_DIR/page.printed"
  [ -s "$2" ] || e2e_fail "$3: nothing was printed"
  cmp -s "$E2E_DIR/page.printed" "$2" && return 0
  tr -d '\r' < "$E2E_DIR/page.printed" > "$E2E_DIR/page.expected.txt"
  tr -d '\r' < "$2" | tr '\000' '@' > "$E2E_DIR/page.got.txt"
  e2e_fail "$3 holds other bytes than the page on the screen (< the screen, > printed; $(cmp "$E2E_DIR/page.printed" "$2" 2>&1)):
$(diff "$E2E_DIR/page.expected.txt" "$E2E_DIR/page.got.txt" | head -n 20)"
}

e2e_fake_lp() {
  mkdir -p "$E2E_DIR/bin"
  printf '#!/bin/sh\nexec %s >> "%s"\n' "$(command -v cat)" "$E2E_DIR/lp.out" > "$E2E_DIR/bin/lp"
  chmod +x "$E2E_DIR/bin/lp"
}
