#!/bin/sh
# A private MariaDB server for the tests and for trying the "MySQL Database"
# type by hand, without touching the system's server:
#
#   scripts/mariadb-test-server.sh start DIR   # prints the connection
#   scripts/mariadb-test-server.sh stop DIR
#
# "start" creates DIR (a fresh data directory), starts mariadbd on a free
# 127.0.0.1 port and creates the database "norvak" and the user "norvak"
# with the password "norvak-test", who may also create databases whose name
# begins with "norvak" (the tests make one each). It writes DIR/server.env with
# NORVAK_MYSQL_HOST, NORVAK_MYSQL_PORT, NORVAK_MYSQL_DATABASE,
# NORVAK_MYSQL_USER and NORVAK_MYSQL_PASSWORD for ". DIR/server.env".
# "stop" shuts the server down and removes DIR.
set -eu

command="${1:-}"
dir="${2:-${TMPDIR:-/tmp}/norvak-mariadb}"
database=norvak
user=norvak
password=norvak-test
# The server runs with modes that change how statements read and store
# (empty texts as NULL, double quotes around names), so that the tests show
# that Norvak's sessions do not depend on the server's modes.
server_modes="STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION,EMPTY_STRING_IS_NULL,ANSI_QUOTES"

free_port() {
  # The first port from the given one on which nothing answers and nothing
  # listens.
  port=$1
  while mariadb-admin --no-defaults --protocol=tcp -h 127.0.0.1 -P "$port" \
      --connect-timeout=1 ping >/dev/null 2>&1 || \
      ss -ltn 2>/dev/null | awk '{print $4}' | grep -q ":$port\$"; do
    port=$(( port + 1 ))
  done
  echo "$port"
}

# A user's PATH on Debian does not hold /usr/sbin, where mariadbd lies.
PATH="$PATH:/usr/sbin:/usr/local/sbin"

server_running() {
  [ -f "$dir/pid" ] && kill -0 "$(cat "$dir/pid")" 2>/dev/null
}

client() {
  mariadb --no-defaults --protocol=socket --socket="$dir/sock" -u root "$@"
}

start() {
  if server_running; then
    echo "A server already runs in $dir" >&2
    exit 1
  fi
  rm -rf "$dir"
  mkdir -p "$dir/data"
  root_option=""
  [ "$(id -u)" -eq 0 ] && root_option="--user=root"
  mariadb-install-db --no-defaults --datadir="$dir/data" $root_option \
    --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 || {
    cat "$dir/install.log" >&2
    exit 1
  }
  # The ports tried lie below the range the system hands out for the local
  # end of connections (32768 and up), where a client's socket could take
  # the port between the look and the start; another server may still take
  # it first, so a start that fails tries the next free one.
  port=$(( 10000 + $$ % 20000 - 1 ))
  for attempt in 1 2 3; do
    port=$(free_port $((port + 1)))
    launch && return 0
  done
  echo "The MariaDB server did not start; its log:" >&2
  cat "$dir/error.log" >&2 2>/dev/null || true
  exit 1
}

# Starts the server on $port; false when it ended before it answered.
launch() {
  # The pid file is ours, so that stop ends exactly this server. A test
  # server need not survive a power loss: it does not wait for the disk.
  mariadbd --no-defaults --datadir="$dir/data" --socket="$dir/sock" --port="$port" \
    --bind-address=127.0.0.1 --skip-log-bin --log-error="$dir/error.log" \
    --pid-file="$dir/server.pid" --innodb-buffer-pool-size=64M \
    --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --innodb-flush-method=nosync \
    --max-connections=500 $root_option \
    --sql-mode="$server_modes" \
    >/dev/null 2>&1 &
  echo $! >"$dir/pid"
  tries=0
  until client -e "SELECT 1" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! server_running; then
      server_running && kill -9 "$(cat "$dir/pid")" 2>/dev/null
      return 1
    fi
    sleep 0.1
  done
  set_up
}

# The database and user of the tests, and the record of the connection.
set_up() {
  client -e "CREATE DATABASE $database CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin;
    CREATE USER '$user'@'127.0.0.1' IDENTIFIED BY '$password';
    CREATE USER '$user'@'localhost' IDENTIFIED BY '$password';
    GRANT ALL ON \`$database%\`.* TO '$user'@'127.0.0.1';
    GRANT ALL ON \`$database%\`.* TO '$user'@'localhost';"
  cat >"$dir/server.env" <<EOF
NORVAK_MYSQL_HOST=127.0.0.1
NORVAK_MYSQL_PORT=$port
NORVAK_MYSQL_DATABASE=$database
NORVAK_MYSQL_USER=$user
NORVAK_MYSQL_PASSWORD=$password
export NORVAK_MYSQL_HOST NORVAK_MYSQL_PORT NORVAK_MYSQL_DATABASE NORVAK_MYSQL_USER NORVAK_MYSQL_PASSWORD
EOF
  cat "$dir/server.env"
}

stop() {
  if server_running; then
    pid=$(cat "$dir/pid")
    kill "$pid"
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
      tries=$((tries + 1))
      [ "$tries" -gt 300 ] && kill -9 "$pid" 2>/dev/null
      sleep 0.1
    done
  fi
  rm -rf "$dir"
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *)
    echo "Usage: $0 start|stop [DIR]" >&2
    exit 2
    ;;
esac
