#!/usr/bin/python3
# The FTP server of the tests: serves one folder on 127.0.0.1 at a free port, which it
# prints first; optionally explicit FTPS only, and uploads or downloads slowed down.
import argparse

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

argumente = argparse.ArgumentParser()
argumente.add_argument("--ordner", required=True)
argumente.add_argument("--benutzer", action="append", required=True, help="name:passwort")
argumente.add_argument("--zertifikat")
argumente.add_argument("--schluessel")
argumente.add_argument("--daten-unverschluesselt", action="store_true")
argumente.add_argument("--hochladen-bytes-je-sekunde", type=int, default=0)
argumente.add_argument("--herunterladen-bytes-je-sekunde", type=int, default=0)
a = argumente.parse_args()

berechtigung = DummyAuthorizer()
for eintrag in a.benutzer:
    name, passwort = eintrag.split(":", 1)
    berechtigung.add_user(name, passwort, a.ordner, perm="elradfmwMT")

handler = FTPHandler
if a.zertifikat:
    from pyftpdlib.handlers import TLS_FTPHandler
    handler = TLS_FTPHandler
    handler.certfile = a.zertifikat
    handler.keyfile = a.schluessel
    handler.tls_control_required = True
    handler.tls_data_required = not a.daten_unverschluesselt
if a.hochladen_bytes_je_sekunde or a.herunterladen_bytes_je_sekunde:
    dtp = ThrottledDTPHandler
    dtp.read_limit = a.hochladen_bytes_je_sekunde
    dtp.write_limit = a.herunterladen_bytes_je_sekunde
    handler.dtp_handler = dtp
handler.authorizer = berechtigung
handler.permit_foreign_addresses = False

server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
server.serve_forever()
