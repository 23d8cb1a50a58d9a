# A SOAP client of another make reads the administration WSDL served (the server's certificate checked) and calls the
# base-file ports: the time grid, the list of bases, a copy of the base, an existing file and a new base.
import os
import sys

import zeep
from zeep.transports import Transport

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soap"))
from session_zeep import session_certificat  # noqa: E402

url, autorite = sys.argv[1], sys.argv[2]
session = session_certificat(autorite)
client = zeep.Client(url, transport=Transport(session=session))
zk = client.bind("ZKAdminServeur", "ISWGestionFichierBaseZKPort")
grille = zk.GetParametresGrilleHoraire()
print("grille=%s|%d|%d" % (",".join("%s:%s" % (j.JourZK, j.Ouvre) for j in grille.JoursOuvres.item),
                           grille.NbHeuresParJour, grille.NbPlacesParHeure))
fichiers = client.bind("ZKAdminServeur", "ISWGestionFichierBasePort")
print("bases=%s" % fichiers.GetBases({"item": ["CATBASES", "CATSAUV"]}))
print("copie=%s" % fichiers.EcrireCopieBase().hex())
try:
    fichiers.NouvelleBase({"ForcerEcrasementFichier": False, "NomFichierChoisi": "Lycee.zek"})
    print("faute=aucune")
except zeep.exceptions.Fault as faute:
    print("faute=%s|%s" % (faute.message, faute.detail[0].tag))
jours = {"item": [{"JourZK": "ZK_Lundi", "Ouvre": True}, {"JourZK": "ZK_Dimanche", "Ouvre": True}]}
zk.NouvelleBaseZK("Nouvelle", "2027-08-30T00:00:00", {"JoursOuvres": jours, "NbHeuresParJour": 8,
                                                      "NbPlacesParHeure": 4})
print("nouvelle=ok")
