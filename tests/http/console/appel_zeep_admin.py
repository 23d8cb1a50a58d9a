# A SOAP client of another make reads the administration WSDL served (the server's certificate checked) and calls the
# state, journal and users ports.
import os
import sys

import zeep
from zeep.transports import Transport

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soap"))
from session_zeep import session_certificat  # noqa: E402

url, autorite = sys.argv[1], sys.argv[2]
session = session_certificat(autorite)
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
