# Against the data-server program: logs in to the console with requests, puts the session's cookie and token on the
# session that zeep uses, reads the served WSDL (the server's certificate the only trust anchor, the address checked)
# and calls the state, journal and users ports; then SOAP calls without a session and without the token.
# Arguments: the console's root URL, the certificate; the supervisor's password in KORVO_MOT_DE_PASSE.
import os
import re
import sys

import requests
import zeep
from zeep.transports import Transport

racine, certificat = sys.argv[1], sys.argv[2]

# The certificate given is the only trust anchor: no bundle named by the environment takes its place.
session = requests.Session()
session.trust_env = False
session.verify = certificat
reponse = session.post(racine + "/connexion", allow_redirects=False,
                       data={"login": "SPR", "motdepasse": os.environ["KORVO_MOT_DE_PASSE"]})
print("connexion=%d %s" % (reponse.status_code, reponse.headers.get("Location")))
jeton = re.search(r"jetonCsrf:'([0-9a-f]+)'", session.get(racine + "/index.html").text).group(1)
session.headers["X-Jeton-Csrf"] = jeton

client = zeep.Client(racine + "/AdminServeur.wsdl", transport=Transport(session=session))
etat = client.bind("ZKAdminServeur", "ISWEtatServeurPort")
infos = etat.GetInfosEtatServeur()
print("etat=%s,%s,%s,%s" % (infos.Actif, infos.BaseChargee, infos.NomBaseChargee, infos.ModeExclusif))
version = etat.GetInfosVersion()
print("version=%d.%d.%d.%d" % (version.NoVersion, version.NoSousVersion, version.NoRelease, version.NoSousRelease))
historique = client.bind("ZKAdminServeur", "ISWHistoriqueAdministrationPort")
historique.AjouterEvenement("HIST", 0, "Appel de zeep é")
print("journal=%s" % historique.GetJournal({"item": ["HIST"]}, 0))
utilisateurs = client.bind("ZKAdminServeur", "ISWGestionUtilisateursPort")
try:
    utilisateurs.SetMotDePasseSPR("court")
    print("faute=aucune")
except zeep.exceptions.Fault as faute:
    print("faute=%s|%s" % (faute.message, faute.detail[0].tag))

# The same call as zeep sent it, without the session, then in the session without its token.
enveloppe = ('<?xml version="1.0" encoding="utf-8"?><soap-env:Envelope '
             'xmlns:soap-env="http://schemas.xmlsoap.org/soap/envelope/"><soap-env:Body>'
             '<ns0:GetInfosEtatServeur xmlns:ns0="urn:ZKSvcAdminServeur-PortEtatServeur"/>'
             '</soap-env:Body></soap-env:Envelope>')
entetes = {"Content-Type": "text/xml; charset=utf-8",
           "SOAPAction": '"urn:ZKSvcAdminServeur-PortEtatServeur#GetInfosEtatServeur"'}
anonyme = requests.post(racine + "/EtatServeur", data=enveloppe, headers=entetes, verify=certificat)
print("sans session=%d|%s" % (anonyme.status_code, anonyme.headers.get("WWW-Authenticate")))
del session.headers["X-Jeton-Csrf"]
print("sans jeton=%d" % session.post(racine + "/EtatServeur", data=enveloppe, headers=entetes).status_code)
