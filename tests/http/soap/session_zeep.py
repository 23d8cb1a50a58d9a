# The requests session the SOAP test clients give zeep: the server's own certificate is the only trust anchor (a leaf,
# not an authority), no bundle named by the environment takes its place. The address is an IP, which the TLS layer
# gets no name for: the connection pool checks the name against the certificate itself (check_hostname off leaves it
# that check).
import ssl

import requests
from requests.adapters import HTTPAdapter


class AdaptateurCertificat(HTTPAdapter):
    def __init__(self, autorite):
        self.autorite = autorite
        super().__init__()

    def init_poolmanager(self, *args, **kwargs):
        contexte = ssl.create_default_context(cafile=self.autorite)
        contexte.check_hostname = False
        contexte.verify_flags |= ssl.VERIFY_X509_PARTIAL_CHAIN
        contexte.verify_flags &= ~ssl.VERIFY_X509_STRICT
        kwargs["ssl_context"] = contexte
        return super().init_poolmanager(*args, **kwargs)


def session_certificat(autorite):
    session = requests.Session()
    session.trust_env = False
    session.verify = autorite
    session.mount("https://", AdaptateurCertificat(autorite))
    return session
