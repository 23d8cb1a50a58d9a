# Against the data-server program: logs in to the console, puts the session's cookie and token on the session zeep
# uses and calls ISWDebogage.ArreterServeur. Prints "arret=ok" when the answer came, else the failure's kind (the
# program may close the connection while it stops).
# Arguments: the console's root URL, the certificate; the supervisor's password in KORVO_MOT_DE_PASSE.
import os
import re
import sys

import zeep
from zeep.transports import Transport

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soap"))
from session_zeep import session_certificat  # noqa: E402

racine, certificat = sys.argv[1], sys.argv[2]
session = session_certificat(certificat)
reponse = session.post(racine + "/connexion", allow_redirects=False,
                       data={"login": "SPR", "motdepasse": os.environ["KORVO_MOT_DE_PASSE"]})
print("connexion=%d" % reponse.status_code)
session.headers["X-Jeton-Csrf"] = re.search(r"jetonCsrf:'([0-9a-f]+)'",
                                            session.get(racine + "/index.html").text).group(1)
client = zeep.Client(racine + "/AdminServeur.wsdl", transport=Transport(session=session))
debogage = client.bind("ZKAdminServeur", "ISWDebogagePort")
try:
    debogage.ArreterServeur()
    print("arret=ok")
except Exception as e:  # noqa: BLE001
    print("arret=%s %s" % (type(e).__name__, e))
