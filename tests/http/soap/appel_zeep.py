# A SOAP client of another make: reads the served WSDL (the server's certificate checked) and calls the test port.
import os
import sys

import zeep
from zeep.transports import Transport

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session_zeep import session_certificat  # noqa: E402

url, autorite = sys.argv[1], sys.argv[2]
session = session_certificat(autorite)
client = zeep.Client(url, transport=Transport(session=session))


def elements(tableau):
    # An array of one "item" sequence: zeep gives the list itself, or the object holding it.
    return tableau if isinstance(tableau, list) else tableau.item



print("somme=%d" % client.service.Additionner(2, 40))
print("salut=%s" % client.service.Saluer("zeep é"))
points = client.service.Inverser({"item": [{"X": 1, "Y": 2}, {"X": 3, "Y": 4}]})
print("inverse=%s" % ",".join("%d:%d" % (p.X, p.Y) for p in elements(points)))
division = client.service.Diviser(17, 5)
print("division=%d,%d" % (division.Quotient, division.Reste))
print("couleur=%s" % client.service.Suivante("ceVert"))
fiche = client.service.Renvoyer({"Nom": "n", "Actif": True, "Grand": 5, "Petit": 6, "Mesure": 1.5, "Couleur": "ceBleu",
                                 "Date": "2026-01-02T03:04:05", "Heure": "06:07:08", "Origine": {"X": 7, "Y": 8},
                                 "Points": {"item": [{"X": 9, "Y": 10}]}, "Etiquettes": {"item": ["e"]},
                                 "Octets": b"\x00\x01"})
print("fiche=%s,%s,%d,%s,%s,%s,%d,%d,%s,%r" % (fiche.Nom, fiche.Actif, fiche.Grand, fiche.Couleur, fiche.Date.isoformat(),
                                            fiche.Heure.isoformat(), fiche.Origine.Y, elements(fiche.Points)[0].X,
                                            elements(fiche.Etiquettes)[0], fiche.Octets))
try:
    client.service.Refuser(7, "refusé")
    print("faute=aucune")
except zeep.exceptions.Fault as faute:
    detail = faute.detail[0]
    code = detail.find("Code")
    print("faute=%s|%s|%s|%s" % (faute.code, faute.message, detail.tag, code.text if code is not None else None))
