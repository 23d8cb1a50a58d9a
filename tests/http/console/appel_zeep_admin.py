# A SOAP client of another make reads the administration WSDL served (the server's certificate checked) and calls the
# state, journal and users ports.
import ssl
import sys

import requests
import zeep
from requests.adapters import HTTPAdapter
from zeep.transports import Transport

url, autorite = sys.argv[1], sys.argv[2]


# The server's own certificate is the trust anchor. The address is an IP, which the TLS layer gets no name for: the
# connection pool checks the name against the certificate itself (check_hostname off leaves it that check).
class AdaptateurCertificat(HTTPAdapter):
    def init_poolmanager(self, *args, **kwargs):
        contexte = ssl.create_default_context(cafile=autorite)
        contexte.check_hostname = False
        contexte.verify_flags |= ssl.VERIFY_X509_PARTIAL_CHAIN
        contexte.verify_flags &= ~ssl.VERIFY_X509_STRICT
        kwargs["ssl_context"] = contexte
        return super().init_poolmanager(*args, **kwargs)


session = requests.Session()
session.verify = autorite
session.mount("https://", AdaptateurCertificat())
client = zeep.Client(url, transport=Transport(session=session))
etat = client.bind("ZKAdminServeur", "ISWEtatServeurPort")
infos = etat.GetInfosEtatServeur()
print("etat=%s,%s,%r,%s" % (infos.Actif, infos.BaseChargee, infos.NomBaseChargee, infos.ModeExclusif))
version = etat.GetInfosVersion()
print("version=%d.%d.%d.%d" % (version.NoVersion, version.NoSousVersion, version.NoRelease, version.NoSousRelease))
clients = etat.GetClientsConnectes()
print("clients=%s" % ",".join("%d:%s:%s" % (c.IdentConnexion, c.Statut, c.HeureConnexion.isoformat())
                              for c in clients))
historique = client.bind("ZKAdminServeur", "ISWHistoriqueAdministrationPort")
historique.AjouterEvenement("HIST", 0, "Appel de zeep é")
print("journal=%s" % historique.GetJournal({"item": ["HIST"]}, 0))
utilisateurs = client.bind("ZKAdminServeur", "ISWGestionUtilisateursPort")
try:
    utilisateurs.SetMotDePasseSPR("court")
    print("faute=aucune")
except zeep.exceptions.Fault as faute:
    print("faute=%s|%s" % (faute.message, faute.detail[0].tag))
