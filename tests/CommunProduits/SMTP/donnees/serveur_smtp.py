"""A loopback SMTP server for the SMTP client's tests, on Debian's aiosmtpd.

Writes its port to <dossier>/port once listening, every command it receives to <dossier>/commandes.log (AUTH
without its arguments), and each message as message-<n>.eml (the bytes received) and message-<n>.env (sender, then
one recipient a line).
"""
import argparse
import asyncio
import functools
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult

p = argparse.ArgumentParser()
p.add_argument("--dossier", required=True)
p.add_argument("--certificat")
p.add_argument("--cle")
p.add_argument("--implicite", action="store_true")
p.add_argument("--sans-starttls", action="store_true")
p.add_argument("--compte")
p.add_argument("--autorite-clients")
p.add_argument("--refuser", action="append", default=[])
args = p.parse_args()


def journal(ligne):
    with open(os.path.join(args.dossier, "commandes.log"), "a", encoding="utf-8") as f:
        f.write(ligne + "\n")


class Gestionnaire:
    def __init__(self):
        self.numero = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in args.refuser:
            return "550 5.1.1 Destinataire inconnu"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.numero += 1
        base = os.path.join(args.dossier, "message-%d" % self.numero)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".env", "w", encoding="utf-8") as f:
            f.write("\n".join([envelope.mail_from] + envelope.rcpt_tos) + "\n")
        return "250 Message accepte"


class Journalise(SMTP):
    pass


def envelopper(nom):
    origine = getattr(SMTP, "smtp_" + nom)

    @functools.wraps(origine)
    async def commande(self, arg):
        if nom == "AUTH":
            journal("AUTH " + (arg or "").split(" ")[0])
        else:
            journal(nom + (" " + arg if arg else ""))
        return await origine(self, arg)

    setattr(Journalise, "smtp_" + nom, commande)


for nom in ("EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "RSET", "NOOP", "QUIT"):
    envelopper(nom)


def authentifier(server, session, envelope, mechanism, auth_data):
    identifiant, mot_de_passe = args.compte.split(":", 1)
    ok = auth_data.login == identifiant.encode() and auth_data.password == mot_de_passe.encode()
    return AuthResult(success=ok, handled=False)


contexte = None
if args.certificat:
    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(args.certificat, args.cle)
    if args.autorite_clients:
        contexte.verify_mode = ssl.CERT_REQUIRED
        contexte.load_verify_locations(args.autorite_clients)


def fabrique():
    options = dict(hostname="serveur.essai", decode_data=False, data_size_limit=64 * 1024 * 1024)
    if contexte is not None and not args.implicite and not args.sans_starttls:
        options["tls_context"] = contexte
    if args.compte:
        options["authenticator"] = authentifier
        options["auth_require_tls"] = not args.sans_starttls
    return Journalise(Gestionnaire_unique, **options)


Gestionnaire_unique = Gestionnaire()


async def principal():
    boucle = asyncio.get_running_loop()
    serveur = await boucle.create_server(fabrique, "127.0.0.1", 0, ssl=contexte if args.implicite else None)
    port = serveur.sockets[0].getsockname()[1]
    with open(os.path.join(args.dossier, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(args.dossier, "port.tmp"), os.path.join(args.dossier, "port"))
    async with serveur:
        await serveur.serve_forever()


asyncio.run(principal())
