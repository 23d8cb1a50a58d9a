/*
 * AppelSoap: the calls of the administration ports from the console's pages. Each call posts a SOAP 1.1 envelope to
 * the port's address under the console's root, with the session's anti-forgery token, and hands back the answer's
 * return element, or the fault (its message and, for the server's own exceptions, their class name).
 */
var AppelSoap = {
  espaceInterfaces: "urn:ZKSvcAdminServeur-Port",
  espaceEnveloppe: "http://schemas.xmlsoap.org/soap/envelope/",
  // The masked token of the start parameters.
  jeton: "",

  // aPort: the port without its "-Port" prefix ("EtatServeur"); aArguments: the arguments' XML (see texteXml);
  // aSurSucces(return element, or null for a method without result); aSurEchec({message, classe, statut}).
  appeler: function (aPort, aMethode, aArguments, aSurSucces, aSurEchec) {
    var lEspace = AppelSoap.espaceInterfaces + aPort;
    var lEnveloppe =
      '<?xml version="1.0" encoding="UTF-8"?><soapenv:Envelope xmlns:soapenv="' + AppelSoap.espaceEnveloppe + '">' +
      "<soapenv:Body><p:" + aMethode + ' xmlns:p="' + lEspace + '">' + (aArguments || "") + "</p:" + aMethode +
      "></soapenv:Body></soapenv:Envelope>";
    var lRequete = new XMLHttpRequest();
    lRequete.open("POST", ConstantesApplication.urlServiceWeb + aPort, true);
    lRequete.setRequestHeader("Content-Type", "text/xml; charset=utf-8");
    lRequete.setRequestHeader("SOAPAction", '"' + lEspace + "#" + aMethode + '"');
    lRequete.setRequestHeader("X-Jeton-Csrf", AppelSoap.jeton);
    lRequete.onreadystatechange = function () {
      if (lRequete.readyState === 4) {
        AppelSoap.traiterReponse(lRequete, aSurSucces, aSurEchec || AppelSoap.echecParDefaut);
      }
    };
    lRequete.send(lEnveloppe);
  },

  traiterReponse: function (aRequete, aSurSucces, aSurEchec) {
    // The session is over (or its token refused): back to the login page.
    if (aRequete.status === 401 || aRequete.status === 403) {
      window.location.href = ConstantesApplication.pageConnexion;
      return;
    }
    var lDocument = aRequete.responseXML;
    if (!lDocument && aRequete.responseText) {
      lDocument = new DOMParser().parseFromString(aRequete.responseText, "text/xml");
    }
    var lCorps = lDocument ? AppelSoap.enfant(lDocument.documentElement, "Body") : null;
    if (!lCorps) {
      aSurEchec({
        message: Outils.formater(ConstantesApplication.textes.reponseIllisible, aRequete.status),
        classe: "",
        statut: aRequete.status
      });
      return;
    }
    var lFaute = AppelSoap.enfant(lCorps, "Fault");
    if (lFaute) {
      var lDetail = AppelSoap.enfant(lFaute, "detail") || AppelSoap.enfant(lFaute, "Detail");
      var lClasse = lDetail && AppelSoap.premierEnfant(lDetail) ? AppelSoap.premierEnfant(lDetail).localName : "";
      var lTexte = AppelSoap.enfant(lFaute, "faultstring") || AppelSoap.enfant(lFaute, "Reason");
      aSurEchec({ message: lTexte ? lTexte.textContent : "", classe: lClasse, statut: aRequete.status });
      return;
    }
    var lOperation = AppelSoap.premierEnfant(lCorps);
    aSurSucces(lOperation ? AppelSoap.premierEnfant(lOperation) : null);
  },

  echecParDefaut: function (aErreur) {
    /*[IF DEBUG]*/
    if (window.console) {
      window.console.log("AppelSoap", aErreur.message);
    }
    /*[ENDIF DEBUG]*/
  },

  premierEnfant: function (aNoeud) {
    for (var lEnfant = aNoeud ? aNoeud.firstChild : null; lEnfant; lEnfant = lEnfant.nextSibling) {
      if (lEnfant.nodeType === 1) {
        return lEnfant;
      }
    }
    return null;
  },

  // The first child element of that local name.
  enfant: function (aNoeud, aNom) {
    for (var lEnfant = aNoeud ? aNoeud.firstChild : null; lEnfant; lEnfant = lEnfant.nextSibling) {
      if (lEnfant.nodeType === 1 && lEnfant.localName === aNom) {
        return lEnfant;
      }
    }
    return null;
  },

  // Every child element (the items of an array).
  enfants: function (aNoeud) {
    var lResultat = [];
    for (var lEnfant = aNoeud ? aNoeud.firstChild : null; lEnfant; lEnfant = lEnfant.nextSibling) {
      if (lEnfant.nodeType === 1) {
        lResultat.push(lEnfant);
      }
    }
    return lResultat;
  },

  // The text of the child of that name; "" when absent.
  texte: function (aNoeud, aNom) {
    var lEnfant = AppelSoap.enfant(aNoeud, aNom);
    return lEnfant ? lEnfant.textContent : "";
  },

  booleen: function (aNoeud, aNom) {
    var lTexte = AppelSoap.texte(aNoeud, aNom);
    return lTexte === "true" || lTexte === "1";
  },

  // An argument's element: <aNom>text</aNom>, the text XML-escaped.
  texteXml: function (aNom, aValeur) {
    var lTexte = String(aValeur)
      .replace(/&/g, "&amp;")
      .replace(/</g, "&lt;")
      .replace(/>/g, "&gt;");
    return "<" + aNom + ">" + lTexte + "</" + aNom + ">";
  }
};
