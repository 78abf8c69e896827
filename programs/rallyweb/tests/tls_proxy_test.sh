#!/usr/bin/env bash
# The office reached through nginx with TLS, as the README sets it up: the
# package's example site in front of "rallyweb serve --behind-proxy", a
# certificate made here by openssl, and a login through it whose session
# cookie is Secure.
#   tls_proxy_test.sh RALLYWEB SAMPLE_MAP SITE_FILE
set -euo pipefail
rallyweb=$1 map=$2 site=$3
for tool in nginx openssl curl; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
work=$(mktemp -d)
server_pid= nginx_pid=
cleanup() {
  [ -z "$nginx_pid" ] || kill "$nginx_pid" 2>/dev/null || true
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ ! -f "$work/nginx/error.log" ] || cat "$work/nginx/error.log" >&2; exit 1; }

# Waits (10 s at most) until the file holds the pattern.
wait_for() {
  for _ in $(seq 100); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  fail "no '$2' in $1: $(cat "$1" 2>/dev/null)"
}

# A port the system gives free now.
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

echo heslo-kancelare >"$work/heslo"
"$rallyweb" init "$work/rally" --map "$map" --title "Jarní rally" --password-file "$work/heslo" \
  >/dev/null || fail "init"
"$rallyweb" serve "$work/rally" --listen 127.0.0.1:0 --behind-proxy >"$work/serve.log" 2>&1 &
server_pid=$!
wait_for "$work/serve.log" "naslouchá na http://"
upstream=$(sed -n 's|.*naslouchá na http://\([0-9.:]*\)/.*|\1|p' "$work/serve.log")

openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=rally.example.cz \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null || fail "openssl"
https_port=$(free_port)
http_port=$(free_port)
mkdir -p "$work/nginx"
# The example site with this test's ports and certificate; IPv6 left out.
sed -e "/listen \[::\]/d" \
  -e "s|listen 80;|listen 127.0.0.1:$http_port;|" \
  -e "s|listen 443 ssl http2;|listen 127.0.0.1:$https_port ssl http2;|" \
  -e "s|ssl_certificate .*;|ssl_certificate $work/cert.pem;|" \
  -e "s|ssl_certificate_key .*;|ssl_certificate_key $work/key.pem;|" \
  -e "s|proxy_pass http://127.0.0.1:8080;|proxy_pass http://$upstream;|" \
  "$site" >"$work/nginx/site.conf"
grep -q "proxy_pass http://$upstream;" "$work/nginx/site.conf" || fail "the site names no upstream"
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes 1;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  include $work/nginx/site.conf;
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g "daemon off;" &
nginx_pid=$!

base=https://rally.example.cz:$https_port
curl_tls() {
  curl --silent --show-error --max-time 10 --cacert "$work/cert.pem" \
    --resolve "rally.example.cz:$https_port:127.0.0.1" --cookie "$work/jar" \
    --cookie-jar "$work/jar" "$@"
}
for _ in $(seq 100); do curl_tls -o /dev/null "$base/" 2>/dev/null && break; sleep 0.1; done

# Plain HTTP is sent to HTTPS.
redirect=$(curl --silent --max-time 10 -o /dev/null -w '%{http_code} %{redirect_url}' \
  -H "Host: rally.example.cz" "http://127.0.0.1:$http_port/kancelar")
[ "$redirect" = "301 https://rally.example.cz/kancelar" ] || fail "plain HTTP: $redirect"

curl_tls -o "$work/login.html" "$base/kancelar/prihlaseni" || fail "the login page"
token=$(sed -n 's|.*name="token_formulare" value="\([0-9a-f]*\)".*|\1|p' "$work/login.html")
[ -n "$token" ] || fail "no form token: $(head -c 300 "$work/login.html")"
curl_tls -D "$work/headers" -o /dev/null --data-urlencode "token_formulare=$token" \
  --data-urlencode "heslo=heslo-kancelare" "$base/kancelar/prihlaseni" || fail "the login"
grep -qi "^HTTP/[0-9.]* 303" "$work/headers" || fail "login: $(head -1 "$work/headers")"
cookie=$(grep -i "^set-cookie: kancelar=" "$work/headers") || fail "no session: $(cat "$work/headers")"
for flag in Secure HttpOnly SameSite=Strict; do
  grep -qi "; *$flag" <<<"$cookie" || fail "the session cookie is not $flag: $cookie"
done

status=$(curl_tls -o "$work/office.html" -w '%{http_code}' "$base/kancelar")
[ "$status" = 200 ] || fail "the office through the proxy: $status"
grep -q "Odhlásit" "$work/office.html" || fail "no office page: $(head -c 300 "$work/office.html")"

# A map above the usual body limit reaches rallyweb through nginx for the
# session, and without one is turned to the login.
for _ in $(seq 40); do cat "$map"; done >"$work/velka.map"
csrf=$(curl_tls "$base/kancelar/mapa" | sed -n 's|.*name="csrf" value="\([0-9a-f]*\)".*|\1|p' | head -1)
[ -n "$csrf" ] || fail "no CSRF token on the map page"
status=$(curl_tls -o "$work/preview.html" -w '%{http_code}' -F "csrf=$csrf" \
  -F "mapa=@$work/velka.map" "$base/kancelar/mapa")
[ "$status" = 200 ] || fail "the map upload through the proxy: $status"
grep -q "Kontrola nové mapy" "$work/preview.html" || fail "no map check: $(head -c 300 "$work/preview.html")"
status=$(curl --silent --show-error --max-time 10 --cacert "$work/cert.pem" \
  --resolve "rally.example.cz:$https_port:127.0.0.1" -o /dev/null -w '%{http_code}' \
  -F "csrf=$csrf" -F "mapa=@$work/velka.map" "$base/kancelar/mapa")
[ "$status" = 303 ] || fail "a map upload without a session through the proxy: $status"
echo "the office logged in through nginx with TLS"
